// Dates typed into a new person's view as a user types them: Ctrl+N in the
// main window, a click somewhere into a date field, keys to whatever has the
// focus, Tab. The field ends with the date meant, or refuses with the error
// box and keeps the text for correcting; it never empties or garbles a date.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "core/DateFormat.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"

#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"

using namespace uitest;

class DateEntryWindowTest : public QObject, private TDeskFixture {
  Q_OBJECT

  std::unique_ptr<TDeskView> desk_;

  // The main window with the test database open.
  bool OpenDesk() {
    desk_ = std::make_unique<TDeskView>();
    desk_->resize(1280, 1000);
    desk_->show();
    if (!QTest::qWaitForWindowActive(desk_.get())) return false;
    desk_->Startup({Project()});
    env_->ReclaimPrompter();
    return true;
  }
  // The person view that is active, maximised.
  TPersonStdView* ActivePersonView() {
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->ActiveView());
    if (!view) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
    return view;
  }
  // A new person's view, opened by Ctrl+N; the named date field of it.
  TRDatum* NewPersonField(const char* name) {
    if (!OpenDesk()) return nullptr;
    KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
    TPersonStdView* view = ActivePersonView();
    return view ? view->findChild<TRDatum*>(QString::fromLatin1(name)) : nullptr;
  }
  // The date field of that name in any window shown.
  static TRDatum* ShownField(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
      for (TRDatum* d : top->findChildren<TRDatum*>(name))
        if (d->isVisible()) return d;
    return nullptr;
  }
  // A point in the field, as far across as asked, in its window's terms.
  static QPoint InField(TRDatum* field, double across) {
    return field->mapTo(field->window(), QPoint(int(field->width() * across), field->height() / 2));
  }
  static void ClickTab(TPersonStdView* view, int page) {
    QTabBar* bar = view->findChild<QTabWidget*>(QStringLiteral("PageControl"))->tabBar();
    ClickOn(bar, Qt::LeftButton, bar->tabRect(page).center());
  }
  // Opens the window as a user does, by keys and clicks on the main window.
  bool OpenWindow(const QString& window) {
    if (!OpenDesk()) return false;
    if (window == "Person" || window == "Details") {
      KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
      TPersonStdView* view = ActivePersonView();
      if (view && window == "Details") ClickTab(view, ppDetails);
      return view != nullptr;
    }
    if (window == "Ehe") {
      // A married man: his marriage's fields take dates.
      const int mann = AddPerson("Hans", "Muster"), frau = AddPerson("Anna", "Meier");
      auto m = AhnenDB->getPerson(mann);
      m->Geschlecht = sexMale;
      AhnenDB->update(*m);
      auto f = AhnenDB->getPerson(frau);
      f->Geschlecht = sexFemale;
      AhnenDB->update(*f);
      TEheRec rec;
      rec.Mann = mann;
      rec.Frau = frau;
      AhnenDB->insertMarriage(rec);
      desk_->Views()->OpenView(vkPersonData, desk_.get(), mann);
      TPersonStdView* view = ActivePersonView();
      if (view) ClickTab(view, ppEhe);
      return view != nullptr;
    }
    if (window == "Erweiterte Suche") return KeyIntoFocus(Qt::Key_E, Qt::ControlModifier);
    if (window == "Personenauswahl") return KeyIntoFocus(Qt::Key_W, Qt::ControlModifier);
    if (window == "Statistik") return KeyIntoFocus(Qt::Key_A, Qt::AltModifier) && KeyIntoFocus(Qt::Key_S) && MenuGone();
    if (window == "Ortsfamilienbuch drucken") {
      int shown = -2;
      AnswerPrintSettings(&shown);
      const bool typed = KeyIntoFocus(Qt::Key_K, Qt::AltModifier) && KeyIntoFocus(Qt::Key_B);
      AnswerPrintSettings(nullptr);
      return typed && MenuGone();
    }
    return false;
  }
  // As the window system does when a menu closes: the main window is
  // active again (offscreen, the menu's window keeps the activation).
  bool MenuGone() {
    desk_->activateWindow();
    return QTest::qWaitForWindowActive(desk_.get());
  }

 private slots:
  void init() { Init(); }
  void cleanup() {
    if (desk_) {
      // The new person is not wanted: its view closes without saving.
      env_->prompter.answers = {PromptAnswer::No, PromptAnswer::No, PromptAnswer::No};
      desk_->close();
      desk_.reset();
    }
    Settle();
    Cleanup();
  }

  void dateTypedAfterAClick_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("across");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("shown");
    QTest::newRow("right half, empty") << "GeburtDat" << 0.8 << ""
                                       << "03.11.1950"
                                       << "1950.11.03"
                                       << "03.11.1950";
    QTest::newRow("left edge, empty") << "GeburtDat" << 0.05 << ""
                                      << "3.11.1950"
                                      << "1950.11.03"
                                      << "03.11.1950";
    QTest::newRow("middle, over a date") << "GeburtDat" << 0.5 << "1900.01.01"
                                         << "3.1.1950"
                                         << "1950.01.03"
                                         << "03.01.1950";
    QTest::newRow("right, over a date, short year") << "TodDat" << 0.9 << "1900.01.01"
                                                    << "1.1.99"
                                                    << "1999.01.01"
                                                    << "01.01.1999";
    QTest::newRow("year alone") << "TodDat" << 0.3 << ""
                                << "1950"
                                << "1950.00.00"
                                << "1950";
    QTest::newRow("month and year over a date") << "GeburtDat" << 0.6 << "1900.05.06"
                                                << "11.1950"
                                                << "1950.11.00" << QString::fromUtf8("Nov 1950");
  }
  void dateTypedAfterAClick() {
    QFETCH(QString, field);
    QFETCH(double, across);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, datum);
    QFETCH(QString, shown);
    TRDatum* date = NewPersonField(field.toLatin1().constData());
    QVERIFY(date);
    if (!before.isEmpty()) date->SetDatum(before.toStdString());
    ClickAt(desk_.get(), InField(date, across));
    QCOMPARE(QApplication::focusWidget(), date);
    TypeIntoFocus(keys);
    KeyIntoFocus(Qt::Key_Tab);
    QVERIFY2(env_->prompter.asked.empty(), Warning().c_str());
    QVERIFY(QApplication::focusWidget() != date);
    QCOMPARE(QString::fromStdString(date->Datum()), datum);
    QCOMPARE(date->text(), shown);
  }

  // A two-digit year takes the century that fits the person's other dates;
  // the status line says which year was read.
  void twoDigitYearsFitThePerson_data() {
    QTest::addColumn<QString>("tod");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("status");
    QTest::newRow("died 1998") << "1998.05.01"
                               << "1921.04.12"
                               << "Die Jahreszahl 21 wurde als 1921 gelesen (passend zu den übrigen Daten der Person).";
    QTest::newRow("no other date") << ""
                                   << "2021.04.12"
                                   << "Die Jahreszahl 21 wurde als 2021 gelesen.";
  }
  void twoDigitYearsFitThePerson() {
    QFETCH(QString, tod);
    QFETCH(QString, datum);
    QFETCH(QString, status);
    TRDatum* birth = NewPersonField("GeburtDat");
    QVERIFY(birth);
    TPersonStdView* view = ActivePersonView();
    if (!tod.isEmpty()) {
      TRDatum* death = view->findChild<TRDatum*>(QStringLiteral("TodDat"));
      ClickAt(desk_.get(), InField(death, 0.5));
      TypeIntoFocus(ToQ(FormatDate(tod.toStdString())));
    }
    ClickAt(desk_.get(), InField(birth, 0.5));
    TypeIntoFocus(QStringLiteral("12.04.21"));
    KeyIntoFocus(Qt::Key_Tab);
    QCOMPARE(QString::fromStdString(birth->Datum()), datum);
    QCOMPARE(desk_->statusBar()->currentMessage(), status);
  }

  // Every window with date fields takes them through the one date control:
  // a click into the field of each window and the typed forms give the date
  // meant, whatever the field held before (the statistics' bounds hold
  // dates from the start).
  void dateTypedIntoEveryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("across");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("datum");
    const struct {
      const char* window;
      const char* field;
    } fields[] = {{"Person", "GeburtDat"},
                  {"Person", "TodDat"},
                  {"Details", "TaufDat"},
                  {"Details", "BestattDat"},
                  {"Ehe", "HeiratDat"},
                  {"Ehe", "ScheidDat"},
                  {"Erweiterte Suche", "GeburtStart"},
                  {"Erweiterte Suche", "BestattEnd"},
                  {"Personenauswahl", "DatumNach"},
                  {"Personenauswahl", "DatumVor"},
                  {"Statistik", "GeburtNach"},
                  {"Statistik", "GeburtVor"},
                  {"Ortsfamilienbuch drucken", "GeburtNach"},
                  {"Ortsfamilienbuch drucken", "GeburtVor"}};
    for (const auto& f : fields) {
      QTest::addRow("%s %s, Tag", f.window, f.field) << f.window << f.field << 0.7 << "3.11.1950"
                                                     << "1950.11.03";
      QTest::addRow("%s %s, Jahr", f.window, f.field) << f.window << f.field << 0.2 << "1950"
                                                      << "1950.00.00";
    }
  }
  void dateTypedIntoEveryWindow() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(double, across);
    QFETCH(QString, keys);
    QFETCH(QString, datum);
    QVERIFY(OpenWindow(window));
    TRDatum* date = ShownField(field);
    QVERIFY2(date, qPrintable(field));
    QVERIFY(date->isEnabled());
    // The window opened comes to the front with the focus, as it must
    // (a tool window once the main window has passed it the activation).
    QWidget* top = date->window();
    QTest::qWait(100);
    QTRY_VERIFY(top->isActiveWindow());
    ClickAt(top, InField(date, across));
    QCOMPARE(QApplication::focusWidget(), date);
    TypeIntoFocus(keys);
    KeyIntoFocus(Qt::Key_Tab);
    QVERIFY2(env_->prompter.asked.empty(), Warning().c_str());
    QCOMPARE(QString::fromStdString(date->Datum()), datum);
  }

  void doubleClickAndPasteReplaceTheDate() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.01");
    QApplication::clipboard()->setText(QStringLiteral("3.11.1950"));
    DoubleClickAt(desk_.get(), InField(date, 0.4));
    KeyIntoFocus(Qt::Key_V, Qt::ControlModifier);
    KeyIntoFocus(Qt::Key_Tab);
    QVERIFY(env_->prompter.asked.empty());
    QCOMPARE(date->Datum(), std::string("1950.11.03"));
  }

  void secondClickPlacesTheCursorForMending() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.25");
    ClickAt(desk_.get(), InField(date, 0.9));  // takes all
    KeyIntoFocus(Qt::Key_Home);
    KeyIntoFocus(Qt::Key_Delete);
    TypeIntoFocus("0");
    KeyIntoFocus(Qt::Key_Tab);
    QCOMPARE(date->Datum(), std::string("1900.01.05"));
  }

  void unreadableTextIsRefusedAndKept() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.01");
    ClickAt(desk_.get(), InField(date, 0.7));
    TypeIntoFocus("3.11");
    KeyIntoFocus(Qt::Key_Tab);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Error);
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->text(), QStringLiteral("3.11"));
    QCOMPARE(date->Datum(), std::string("1900.01.01"));
  }
};

QTEST_MAIN(DateEntryWindowTest)
#include "DateEntryWindowTest.moc"
