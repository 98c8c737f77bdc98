// Person data views tiled side by side ("&Nebeneinander anordnen") keep every
// control whole and apart: a view narrower than its controls need scrolls
// instead of squeezing them ("03.11.1950Todesdatum").
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "db/AhnenDB.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/person/PersonStdView.h"

using namespace uitest;

namespace {

QString Text(QRect r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString NameOf(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return QString::fromLatin1(w->metaObject()->className()) + " " +
         (label ? label->text() : w->objectName());
}

// The controls a user reads and types into, as they show: labels, fields,
// buttons; the parts inside a control (a combo box's line) count as it.
QList<QWidget*> ShownControls(QWidget* content) {
  QList<QWidget*> controls;
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(content) || w->width() <= 0) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
      continue;
    bool inner = false;
    for (QWidget* p = w->parentWidget(); p && p != content && !inner; p = p->parentWidget())
      inner = qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QTabBar*>(p);
    if (!inner && !qobject_cast<QTabBar*>(w->parentWidget())) controls << w;
  }
  return controls;
}

// Why the view's controls are not whole and apart; empty when they are.
QString Squeezed(QScrollArea* scroll) {
  QWidget* content = scroll->widget();
  const QList<QWidget*> controls = ShownControls(content);
  if (controls.size() < 10) return QStringLiteral("only %1 controls").arg(controls.size());
  QString faults;
  for (QWidget* w : controls) {
    const auto* label = qobject_cast<QLabel*>(w);
    // A one-line label narrower than its text cuts it.
    if (label && !label->wordWrap() && label->pixmap().isNull() && w->width() < w->minimumSizeHint().width())
      faults += NameOf(w) + " cut to " + QString::number(w->width()) + "; ";
  }
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j) {
      const QRect a(controls[i]->mapTo(content, QPoint()), controls[i]->size());
      const QRect b(controls[j]->mapTo(content, QPoint()), controls[j]->size());
      if (a.intersects(b))
        faults += NameOf(controls[i]) + " " + Text(a) + " over " + NameOf(controls[j]) + " " + Text(b) + "; ";
    }
  return faults;
}

}  // namespace

class PersonViewTileTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void tiledViewsKeepTheirControlsWholeAndApart_data() {
    QTest::addColumn<int>("views");
    QTest::addColumn<int>("page");
    QTest::newRow("three, Person") << 3 << int(ppPerson);
    QTest::newRow("six, Person") << 6 << int(ppPerson);
    QTest::newRow("six, Details") << 6 << int(ppDetails);
    QTest::newRow("six, Ehe") << 6 << int(ppEhe);
    QTest::newRow("six, Eltern-Kinder") << 6 << int(ppElternKinder);
  }
  void tiledViewsKeepTheirControlsWholeAndApart() {
    QFETCH(int, views);
    QFETCH(int, page);
    TDeskView w;
    env_->ReclaimPrompter();
    w.resize(1400, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Each view opens on the page under test.
    w.Startup({Project(
        QStringLiteral("[Allgemein]\r\nTitel=Test\r\n[Darstellung]\r\nStandardPersonenRegister=%1\r\n").arg(page).toLatin1())});
    env_->ReclaimPrompter();
    std::vector<TPersonStdView*> shown;
    for (int i = 0; i < views; ++i) {
      TPersonDetail p;
      p.Vorname = "Wilhelmine Friederike";
      p.Nachname = "von Hohenberg-Sauerland";
      p.Geburt = "1950.11.03";
      p.Tod = "2019.02.28";
      p.Ort = "Neustadt an der Weinstraße";
      AhnenDB->insert(p);
      auto* view = qobject_cast<TPersonStdView*>(w.Views()->OpenView(vkPersonData, &w, p.Id));
      QVERIFY(view);
      shown.push_back(view);
    }
    QVERIFY(ChooseMenuCommand(w.menuBar(), "NebeneinanderItem"));
    QApplication::processEvents();

    // Tiled: side by side, each its share of the area, none over another.
    const QRect area = w.MdiArea()->viewport()->rect();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const QRect frame = shown[i]->parentWidget()->geometry();
      QVERIFY2(area.contains(frame), qPrintable(Text(frame) + " outside " + Text(area)));
      QVERIFY(frame.width() <= area.width() / views + views);
      if (i > 0) QVERIFY(!frame.intersects(shown[i - 1]->parentWidget()->geometry()));
    }
    for (TPersonStdView* view : shown) {
      auto* scroll = Child<QScrollArea>(view, "ViewScroll");
      auto* pages = Child<QTabWidget>(view, "PageControl");
      QVERIFY(scroll && pages);
      QCOMPARE(pages->currentIndex(), page);
      const QString faults = Squeezed(scroll);
      QVERIFY2(faults.isEmpty(), qPrintable(faults));
      QWidget* content = scroll->widget();
      QVERIFY(content->width() >= content->minimumSizeHint().width());
      QVERIFY(content->height() >= content->minimumSizeHint().height());
      // Narrower than its controls need, the view scrolls.
      const bool narrower = scroll->viewport()->width() < content->minimumSizeHint().width();
      QCOMPARE(scroll->horizontalScrollBar()->isVisible(), narrower);
      if (views == 6) QVERIFY(narrower);
    }
  }
};

QTEST_MAIN(PersonViewTileTest)
#include "PersonViewTileTest.moc"
