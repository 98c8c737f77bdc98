// The print windows driven through their controls: the button rules, drops
// (a person dropped twice is listed and printed once), "Aussch&liessen", the text
// file and the PDF through the file hook, the printer through the dialog
// hook, the preview's pages, label and zoom box, a failing job, and the
// windows together with a person view, the quick search and a deletion.
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "render/PageStore.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/ToolWindows.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/base/PreviewPage.h"
#include "ui/base/PrinterSetupDlg.h"
#include "ui/print/DruckEinfacheListe.h"
#include "ui/print/DruckListe.h"
#include "ui/print/DruckSpitzenahnen.h"
#include "ui/print/DruckVorfahrenListe.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/SelectionControls.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

using namespace uitest;

namespace {

int Person(const std::string& vorname, const std::string& nachname, int vater = 0, int mutter = 0, int sex = 0) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  AhnenDB->insert(p);
  return p.Id;
}

QString Caption(int id) { return ToQ(AhnenDB->getPerson(id)->listText()); }

QStringList Entries(const TDruckListe& d) {
  QStringList texts;
  for (int row = 0; row < d.Entries->Count(); ++row) texts << d.Entries->index(row).data().toString();
  return texts;
}

// Clicks on the rows, the further ones with Ctrl held.
void Mark(TDruckListe& d, std::initializer_list<int> rows) {
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  for (int row : rows) {
    ClickAt(d.PersonList->viewport(), d.PersonList->visualRect(d.Entries->index(row)).center(), Qt::LeftButton,
            modifiers);
    modifiers = Qt::ControlModifier;
  }
}

// A drop of persons as another window's drag brings them.
void DropIds(TDruckListe& d, const std::vector<int>& ids) {
  const std::unique_ptr<QMimeData> data = PersonMime(ids);
  QWidget* receiver = d.PersonList->viewport();
  const QPoint at = receiver->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &drop);
  QVERIFY(drop.isAccepted());
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Page objects of a PDF, not its page tree ("/Type /Pages").
int PdfPages(const QString& path) {
  return QString::fromLatin1(ReadAll(path)).count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])"));
}

// The page the print settings dialog was shown on before the last print
// window opened (-2: not shown); the dialog is closed with "&Weiter".
int settingsPageShown = -2;

template <class Window>
Window* Open(TDeskView& w, const char* command) {
  uitest::AnswerPrintSettings(&settingsPageShown);
  Action(&w, command)->trigger();
  uitest::AnswerPrintSettings(nullptr);
  auto* window = qobject_cast<Window*>(w.Views()->ActiveWindow());
  return window;
}

}  // namespace

class PrintWindowsTest : public QObject, private TDeskFixture {
  Q_OBJECT

  // The preview of a job of several pages, through its controls.
  void DrivePreview(TPreview2& p, int& pages) {
    QCOMPARE(p.windowTitle(), QStringLiteral("Druckvorschau"));
    QVERIFY(p.isVisible());  // shown while the job went on
    QVERIFY(p.isMaximized());
    pages = p.SeiteLabel->text().section(' ', 3).toInt();
    QVERIFY2(pages >= 2, qPrintable(p.SeiteLabel->text()));
    QCOMPARE(p.SeiteLabel->text(), QStringLiteral("Seite 1 von %1").arg(pages));
    QVERIFY(!p.VorherigeSeiteBtn->isEnabled());
    QVERIFY(p.NaechsteSeiteBtn->isEnabled());
    QTest::mouseClick(p.NaechsteSeiteBtn, Qt::LeftButton);
    QCOMPARE(p.SeiteLabel->text(), QStringLiteral("Seite 2 von %1").arg(pages));
    QVERIFY(p.VorherigeSeiteBtn->isEnabled());
    p.GoToPage(pages);
    QVERIFY(!p.NaechsteSeiteBtn->isEnabled());
    QTest::mouseClick(p.VorherigeSeiteBtn, Qt::LeftButton);
    QCOMPARE(p.CurrentPage(), pages - 1);

    // The zoom box: its ten items, one chosen from its list shows its zoom
    // shortly after.
    QCOMPARE(p.ZoomBox->count(), 10);
    QCOMPARE(p.ZoomBox->itemText(7), QStringLiteral("Seitenbreite anpassen"));
    QCOMPARE(p.ZoomBox->itemText(9), QStringLiteral("Ganze Seite anzeigen"));
    ChooseZoom(p, 6);
    QCOMPARE(p.Zoom(), 50);
    QTRY_COMPARE(p.ZoomBox->currentText(), QStringLiteral("50%"));
    ChooseZoom(p, 9);  // the whole page fits into the window
    const int whole = p.Zoom();
    QVERIFY(whole >= 10 && whole < 200);
    QTRY_COMPARE(p.ZoomBox->currentText(), QString::number(whole) + "%");
    const QSize room = p.Scroll->maximumViewportSize();
    QVERIFY(p.PageView->PageSizeAt(whole).height() <= room.height());
    QVERIFY(p.PageView->PageSizeAt(whole).width() <= room.width());
    ChooseZoom(p, 7);  // the width alone: at least as large
    QVERIFY(p.Zoom() >= whole);

    // Typed into the box after a click into its text: a plain number and
    // Enter; anything else is ignored.
    const auto typeZoom = [&](const QString& text) {
      ClickOn(p.ZoomBox, Qt::LeftButton, QPoint(10, p.ZoomBox->height() / 2));
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      TypeIntoFocus(text);
    };
    typeZoom("80");
    KeyIntoFocus(Qt::Key_Return);
    QCOMPARE(p.Zoom(), 80);
    QCOMPARE(p.ZoomBox->currentText(), QStringLiteral("80%"));
    typeZoom("80x");
    KeyIntoFocus(Qt::Key_Return);
    QCOMPARE(p.Zoom(), 80);
    // Leaving it with Tab: the text before "%", trimmed; empty is 100; no
    // number resets.
    const auto leave = [&](const QString& text) {
      typeZoom(text);
      if (text.isEmpty()) KeyIntoFocus(Qt::Key_Delete);
      KeyIntoFocus(Qt::Key_Tab);
      QVERIFY(!p.ZoomBox->hasFocus());
    };
    leave(" 120 %");
    QCOMPARE(p.Zoom(), 120);
    QCOMPARE(p.ZoomBox->currentText(), QStringLiteral("120%"));
    leave("");
    QCOMPARE(p.Zoom(), 100);
    QCOMPARE(p.ZoomBox->currentText(), QStringLiteral("100%"));
    leave("75");
    QCOMPARE(p.Zoom(), 75);
    leave("gross");
    QCOMPARE(p.Zoom(), 100);
    QCOMPARE(p.ZoomBox->currentText(), QStringLiteral("100%"));
    ClickOn(p.SchliessenBtn);
  }

  // Opens the zoom box's list by its arrow and clicks the item.
  void ChooseZoom(TPreview2& p, int item) {
    ClickOn(p.ZoomBox, Qt::LeftButton, QPoint(p.ZoomBox->width() - 6, p.ZoomBox->height() / 2));
    QAbstractItemView* list = p.ZoomBox->view();
    QVERIFY(list->isVisible());
    // A release this soon after the opening click would count as its own.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QWidget* popup = list->window();
    const QRect row = list->visualRect(list->model()->index(item, 0));
    ClickAt(popup, list->viewport()->mapTo(popup, row.center()));
    QVERIFY(!list->isVisible());
  }

 private slots:
  void init() { Init(); }
  // The main window puts its own prompter in place.
  void Start(TDeskView& w) {
    // Shown, so that clicks land on the lists as they do for a user.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Startup({Project()});
    env_->ReclaimPrompter();
  }
  void cleanup() { Cleanup(); }

  // The print settings before a printout: "&Abbrechen" there drops the
  // printout (no window opens), "&Weiter" goes on to it.
  void cancelInThePrintSettingsDropsThePrintout() {
    TDeskView w;
    Start(w);
    Config->ShowDruckDialog = true;
    for (const char* button : {"AbbrechenBtn", "WeiterBtn"}) {
      QString texts;
      SetDialogRunner([&](QDialog& d) {
        auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
        if (!b) return int(QDialog::Rejected);
        texts = b->text();
        d.show();
        if (!QTest::qWaitForWindowExposed(&d)) return int(QDialog::Rejected);
        ClickOn(b);
        return d.result();
      });
      Action(&w, "DruckPersonenlisteItem")->trigger();
      SetDialogRunner(uitest::UnexpectedDialog);
      Settle();
      const bool opened = w.findChild<TDruckEinfacheListe*>() != nullptr;
      QCOMPARE(opened, QByteArray(button) == "WeiterBtn");
      if (QByteArray(button) == "AbbrechenBtn") QCOMPARE(texts, QStringLiteral("&Abbrechen"));
    }
  }

  void buttonRulesDropsAndAusschliessen() {
    TDeskView w;
    Start(w);
    for (const char* name : {"DruckPersonenlisteItem", "DruckSpitzenahnenItem", "DruckVorfahrenlisteItem",
                             "DruckStammlinieItem", "DruckNachkommenlisteItem", "DruckereinrichtungItem"})
      QVERIFY2(Enabled(w, name), name);
    const int hans = Person("Hans", "Muster");
    const int eva = Person("Eva", "Huber");
    auto* d = Open<TDruckEinfacheListe>(w, "DruckPersonenlisteItem");
    QVERIFY(d);
    // The print settings come first, on "Personenlisten" (page 2).
    QCOMPARE(settingsPageShown, 2);
    QCOMPARE(d->windowTitle(), QStringLiteral("Personenliste drucken"));
    QCOMPARE(d->SrcLabel->text(), QStringLiteral("Ausgewählte Personen:"));
    QVERIFY(d->VorschauBtn->isDefault());
    for (QPushButton* b : {d->DruckenBtn, d->VorschauBtn, d->DateiBtn, d->PdfBtn, d->AusschliessenBtn})
      QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(d->RButton1->isEnabled() && d->AbbrechenBtn->isEnabled());
    for (QAction* a : d->PopupMenu()->actions()) QVERIFY(!a->isEnabled());

    // Dropped twice, listed once; nothing marked yet.
    DropIds(*d, {hans, eva});
    DropIds(*d, {hans, eva, hans});
    QCOMPARE(Entries(*d), (QStringList{Caption(hans), Caption(eva)}));
    for (QPushButton* b : {d->DruckenBtn, d->VorschauBtn, d->DateiBtn, d->PdfBtn}) QVERIFY(b->isEnabled());
    QVERIFY(!d->AusschliessenBtn->isEnabled());
    for (QAction* a : d->PopupMenu()->actions()) QVERIFY(!a->isEnabled());

    Mark(*d, {0});
    QVERIFY(d->AusschliessenBtn->isEnabled());
    for (QAction* a : d->PopupMenu()->actions()) QVERIFY(a->isEnabled());
    QTest::mouseClick(d->AusschliessenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d), QStringList{Caption(eva)});
    QVERIFY(!d->AusschliessenBtn->isEnabled());
    Mark(*d, {0});
    QTest::mouseClick(d->AusschliessenBtn, Qt::LeftButton);
    QVERIFY(!d->VorschauBtn->isEnabled() && !d->DruckenBtn->isEnabled());

    // The page range: 0 is no limit, nothing below it.
    d->FromPage->setValue(-3);
    QCOMPARE(d->FromPage->value(), 0);

    // "&Abbrechen" closes the window.
    QTest::mouseClick(d->AbbrechenBtn, Qt::LeftButton);
    Settle();
    QVERIFY(!w.findChild<TDruckEinfacheListe*>());
  }

  void textFileAndPdfThroughTheFileHook() {
    TDeskView w;
    Start(w);
    const int hans = Person("Hans", "Müller");
    auto* d = Open<TDruckEinfacheListe>(w, "DruckPersonenlisteItem");
    DropIds(*d, {hans, hans});
    std::vector<FileRequest> asked;
    std::optional<QString> answer = env_->Path("liste.txt");
    SetFileChooser([&](const FileRequest& r) {
      asked.push_back(r);
      return answer;
    });
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    QCOMPARE(asked.size(), std::size_t{1});
    QCOMPARE(asked[0].title, QStringLiteral("Druckausgabe in Textdatei schreiben"));
    QCOMPARE(asked[0].fileName, QStringLiteral("ov-pers.txt"));
    QVERIFY(asked[0].kind == FileRequestKind::Save);
    const QByteArray text = ReadAll(env_->Path("liste.txt"));
    QVERIFY(text.startsWith("Personenliste\r\n\r\n"));
    // Code page 1252: "ü" is one byte; the person dropped twice is printed
    // once, numbered.
    QVERIFY2(text.contains("1) Hans M\xfcller"), text.constData());
    QVERIFY(!text.contains("2) "));

    // Cancelled: nothing printed.
    answer = std::nullopt;
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    QCOMPARE(asked.size(), std::size_t{2});

    // The PDF: one page, and its copies collated.
    answer = env_->Path("liste.pdf");
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QCOMPARE(asked.back().fileName, QStringLiteral("ov-pers.pdf"));
    QCOMPARE(PdfPages(env_->Path("liste.pdf")), 1);
    Config->DruckAllgemein.AnzCopy = 3;
    answer = env_->Path("kopien.pdf");
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("kopien.pdf")), 3);
    QVERIFY(env_->prompter.asked.empty());
  }

  void previewPagesLabelZoomAndThePdfAgree() {
    TDeskView w;
    Start(w);
    std::vector<int> ids;
    for (int i = 0; i < 80; ++i) ids.push_back(Person("Person" + std::to_string(i), "Muster"));
    auto* d = Open<TDruckEinfacheListe>(w, "DruckPersonenlisteItem");
    DropIds(*d, ids);

    int pages = 0;
    bool ran = false;
    SetDialogRunner([&](QDialog& dialog) {
      if (auto* p = qobject_cast<TPreview2*>(&dialog)) {
        ran = true;
        DrivePreview(*p, pages);
      }
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(d->VorschauBtn, Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(!d->Preview());

    // The PDF holds as many pages as the preview showed; a range of two.
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(env_->Path("alle.pdf")); });
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("alle.pdf")), pages);
    d->FromPage->setValue(2);
    d->ToPage->setValue(3);
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(env_->Path("zwei.pdf")); });
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("zwei.pdf")), 2);

    // The printer, through its dialog, on the main window's one printer.
    d->FromPage->setValue(0);
    d->ToPage->setValue(0);
    QPrinter& printer = DeskPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env_->Path("drucker.pdf"));
    int dialogs = 0;
    SetDialogRunner([&](QDialog& dialog) {
      ++dialogs;
      return qobject_cast<QPrintDialog*>(&dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseClick(d->DruckenBtn, Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    QCOMPARE(PdfPages(env_->Path("drucker.pdf")), pages);
    QVERIFY(env_->prompter.asked.empty());
  }

  void previewPrintMessages() {
    // No pages yet: nothing to print; a print that does not complete says so.
    TPageSetup setup;
    TPageStore empty(setup);
    int printed = 0;
    TPreview2 p(empty, [&] { return ++printed, false; });
    QCOMPARE(p.SeiteLabel->text(), QStringLiteral("Seite 0 von 0"));
    QTest::mouseClick(p.DruckenBtn, Qt::LeftButton);
    QCOMPARE(printed, 0);
    QCOMPARE(Warning(), std::string("Es gibt nichts zu drucken."));
    QVERIFY(env_->prompter.asked.back().kind == PromptKind::Information);
    empty.Finish();
    p.PagesChanged();
    QCOMPARE(p.SeiteLabel->text(), QStringLiteral("Seite 1 von 1"));
    QTest::mouseClick(p.DruckenBtn, Qt::LeftButton);
    QCOMPARE(printed, 1);
    QCOMPARE(Warning(), std::string("Sie haben den Druckvorgang abgebrochen."));
  }

  void aFailingJobKeepsTheWindowAndWritesNoFile() {
    TDeskView w;
    Start(w);
    const int hans = Person("Hans", "Muster");
    auto* d = Open<TDruckEinfacheListe>(w, "DruckPersonenlisteItem");
    DropIds(*d, {hans});
    // Margins that leave no room on the page.
    Config->DruckAllgemein.RandOben = 150;
    Config->DruckAllgemein.RandUnten = 150;
    int previews = 0;
    SetDialogRunner([&](QDialog&) { return ++previews, int(QDialog::Rejected); });
    SetFileChooser([&](const FileRequest& r) {
      return std::optional<QString>(env_->Path(r.defaultSuffix == "pdf" ? "x.pdf" : "x.txt"));
    });
    const std::string message = "Die Ränder lassen auf der Seite keinen Platz zum Drucken.";
    for (QPushButton* b : {d->VorschauBtn, d->PdfBtn}) {
      env_->prompter.asked.clear();
      QTest::mouseClick(b, Qt::LeftButton);
      QCOMPARE(env_->prompter.asked.size(), std::size_t{1});  // shown once
      QCOMPARE(env_->prompter.asked[0].text, message);
    }
    QCOMPARE(previews, 0);
    QVERIFY(!QFile::exists(env_->Path("x.pdf")));
    QVERIFY(!d->Running());
    QCOMPARE(w.Views()->OpenWindowOf(w.Views()->SubWindowOf(d)), d);
    QCOMPARE(Entries(*d), QStringList{Caption(hans)});
    QVERIFY(!QApplication::overrideCursor());
    // The text file is measured in Courier cells on A4: the margins fail it too.
    env_->prompter.asked.clear();
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(!QFile::exists(env_->Path("x.txt")));
    QCOMPARE(Entries(*d), QStringList{Caption(hans)});
  }

  void withAPersonViewTheQuickSearchAndADeletion() {
    TDeskView w;
    Start(w);
    const int vater = Person("Karl", "Muster");
    const int kind = Person("Paul", "Muster", vater);
    const int eva = Person("Eva", "Huber", 0, 0, 1);

    // The active view's person starts the list.
    TAhnenView* view = w.Views()->OpenView(vkPersonData, &w, kind);
    QVERIFY(view);
    // Without the wish for the settings first, the window opens at once.
    Config->ShowDruckDialog = false;
    auto* d = Open<TDruckVorfahrenListe>(w, "DruckVorfahrenlisteItem");
    QVERIFY(d);
    QCOMPARE(settingsPageShown, -2);
    QCOMPARE(d->windowTitle(), QStringLiteral("Vorfahrenliste drucken"));
    QCOMPARE(Entries(*d), QStringList{Caption(kind)});

    // From the view: its person; from the quick search: its marked persons.
    QMimeData bare;
    QVERIFY(d->AcceptsPersons(&bare, view));
    d->DropPersons(&bare, view);
    Action(&w, "SuchenItem")->trigger();
    TSuchenSimpleDlg* q = SuchenSimple(w);
    q->SuchAttr->setCurrentIndex(1);  // Nachname
    q->Suchtext->setText(QStringLiteral("Huber"));
    QTRY_COMPARE(q->PersonListBox->count(), 1);
    q->PersonListBox->item(0)->setSelected(true);
    QVERIFY(d->AcceptsPersons(&bare, q->PersonListBox));
    d->DropPersons(&bare, q->PersonListBox);
    // Paul, dropped again from his view, stands there once.
    QCOMPARE(Entries(*d), (QStringList{Caption(kind), Caption(eva)}));
    QVERIFY(!d->AcceptsPersons(&bare, nullptr));

    // The context menu opens views through the view manager: the person
    // data view of Paul exists already and comes to the front.
    const int viewsBefore = OpenWindows(w);
    Mark(*d, {1});
    for (QAction* a : d->PopupMenu()->actions())
      if (a->objectName() == "PersonendatenItem") a->trigger();
    QCOMPARE(OpenWindows(w), viewsBefore + 1);
    QCOMPARE(w.Views()->ActiveView()->GetPersonId(), eva);
    w.MdiArea()->setActiveSubWindow(w.Views()->SubWindowOf(d));
    DoubleClickAt(d->PersonList->viewport(), d->PersonList->visualRect(d->Entries->index(0)).center());
    QCOMPARE(OpenWindows(w), viewsBefore + 1);  // Paul's view came to the front
    QCOMPARE(w.Views()->ActiveView(), view);

    // Deleted elsewhere: its entries leave the list, and the job prints the rest.
    QVERIFY(AhnenDB->DeletePersonWithRelations(eva));
    QVERIFY(!AhnenDB->getPerson(eva) || AhnenDB->getPerson(eva)->Id <= 0);
    QCOMPARE(Entries(*d), QStringList{Caption(kind)});
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(env_->Path("vorf.txt")); });
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    const QByteArray text = ReadAll(env_->Path("vorf.txt"));
    QVERIFY2(text.contains("Vorfahrenliste Paul Muster"), text.constData());
    QVERIFY(text.contains("Karl Muster"));
    QVERIFY(!text.contains("Huber"));
  }

  void topAncestorsAreSearchedIntoTheList() {
    TDeskView w;
    Start(w);
    const int opa = Person("Otto", "Ahn");
    const int oma = Person("Olga", "Ahn", 0, 0, 1);
    Person("Kurt", "Ahn", opa, oma);
    Person("Ledig", "Allein");
    auto* d = Open<TDruckSpitzenahnen>(w, "DruckSpitzenahnenItem");
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Spitzenahnenliste drucken"));
    QCOMPARE(d->SrcLabel->text(), QStringLiteral("Gefundene Spitzenahnen:"));
    QCOMPARE(d->SuchenBtn->text(), QStringLiteral("&Spitzenahnen suchen"));
    QVERIFY(d->SuchenBtn->isDefault());
    QVERIFY(!d->VorschauBtn->isDefault());
    // One generation of children; women too unless the option says men only.
    Config->DruckPersonList.SetChildGenerations(1);
    Config->DruckPersonList.SetMenOnly(true);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d), QStringList{Caption(opa)});
    QVERIFY(d->VorschauBtn->isEnabled());
    QVERIFY(!d->VorschauBtn->isDefault());
    Config->DruckPersonList.SetMenOnly(false);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d).size(), 2);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("2 Spitzenahnen gefunden."));
  }

  void stoppedJobsShowAndWriteNothing() {
    TDeskView w;
    Start(w);
    std::vector<int> ids;
    for (int i = 0; i < 80; ++i) ids.push_back(Person("Person" + std::to_string(i), "Muster"));
    auto* d = Open<TDruckEinfacheListe>(w, "DruckPersonenlisteItem");
    DropIds(*d, ids);

    // The preview closed while the job goes on: the job stops, and the
    // preview is not shown again.
    int previews = 0;
    SetDialogRunner([&](QDialog&) { return ++previews, int(QDialog::Rejected); });
    int pagesWhenClosed = -1;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (TPreview2* p = d->Preview(); p && p->isVisible()) {
        pagesWhenClosed = p->PageCount();
        p->SchliessenBtn->click();
        closer.stop();
      }
    });
    closer.start(0);
    QTest::mouseClick(d->VorschauBtn, Qt::LeftButton);
    QCOMPARE(previews, 0);
    QVERIFY(pagesWhenClosed >= 1);
    QVERIFY(!d->Running());
    QVERIFY(!d->Preview());

    // "Stopp" during the text file: no file.
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(env_->Path("halb.txt")); });
    QTimer stopper;
    stopper.setSingleShot(true);
    connect(&stopper, &QTimer::timeout, [&] {
      QVERIFY(d->StoppBtn->isEnabled());
      d->StoppBtn->click();
    });
    stopper.start(0);
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    QVERIFY(!QFile::exists(env_->Path("halb.txt")));
    QVERIFY(!d->StoppBtn->isEnabled());
    QCOMPARE(Entries(*d).size(), 80);
    QVERIFY(env_->prompter.asked.empty());
  }

  void printerSetUpDecidesThePaperOfEveryJob() {
    TDeskView w;
    Start(w);
    const int hans = Person("Hans", "Muster");
    auto* d = Open<TDruckEinfacheListe>(w, "DruckPersonenlisteItem");
    DropIds(*d, {hans});
    // "Drucker&einricht." and the main window's command set up the same printer.
    int shown = 0;
    QString title, paperShown;
    bool landscapeShown = false;
    SetDialogRunner([&](QDialog& dialog) {
      auto* setup = qobject_cast<TPrinterSetupDlg*>(&dialog);
      if (!setup) return int(QDialog::Rejected);
      ++shown;
      title = setup->windowTitle();
      setup->PapierBox->setCurrentIndex(setup->PapierBox->findText("A5"));
      setup->QuerformatBtn->setChecked(true);
      setup->findChild<QPushButton*>("OKBtn")->click();
      return setup->result();
    });
    QTest::mouseClick(d->RButton1, Qt::LeftButton);
    QCOMPARE(shown, 1);
    QCOMPARE(title, QStringLiteral("Druckereinrichtung"));
    QCOMPARE(DeskPageSetup().widthMm, 148.0);
    QVERIFY(DeskPageSetup().landscape);
    // The PDF comes on that paper: A5 across is 595 x 420 points.
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(env_->Path("a5.pdf")); });
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QVERIFY(QString::fromLatin1(ReadAll(env_->Path("a5.pdf")))
                .contains(QRegularExpression("/MediaBox \\[0 0 595(\\.\\d+)? 420(\\.\\d+)?\\]")));

    // Back to A4 upright through the main window's command; cancelling changes nothing.
    SetDialogRunner([&](QDialog& dialog) {
      auto* setup = qobject_cast<TPrinterSetupDlg*>(&dialog);
      if (!setup) return int(QDialog::Rejected);
      ++shown;
      paperShown = setup->PapierBox->currentText();
      landscapeShown = setup->QuerformatBtn->isChecked();
      setup->PapierBox->setCurrentIndex(setup->PapierBox->findText("A4"));
      setup->HochformatBtn->setChecked(true);
      setup->findChild<QPushButton*>("AbbrechenBtn")->click();
      return setup->result();
    });
    Action(&w, "DruckereinrichtungItem")->trigger();
    QCOMPARE(shown, 2);
    QCOMPARE(paperShown, QStringLiteral("A5"));  // it shows the printer as set up
    QVERIFY(landscapeShown);
    QVERIFY(DeskPageSetup().landscape);
    SetDialogRunner([&](QDialog& dialog) {
      auto* setup = qobject_cast<TPrinterSetupDlg*>(&dialog);
      if (!setup) return int(QDialog::Rejected);
      setup->PapierBox->setCurrentIndex(setup->PapierBox->findText("A4"));
      setup->HochformatBtn->setChecked(true);
      setup->findChild<QPushButton*>("OKBtn")->click();
      return setup->result();
    });
    Action(&w, "DruckereinrichtungItem")->trigger();
    QCOMPARE(DeskPageSetup().widthMm, 210.0);
    QVERIFY(!DeskPageSetup().landscape);
  }
};

QTEST_MAIN(PrintWindowsTest)
#include "PrintWindowsTest.moc"
