// Editing an ancestor chart in its window among the main window's other
// windows, with the mouse and keys as a user gives them: every kind of
// change undone with Ctrl+Z gives the saved ".ovg" file of before back byte
// for byte, Ctrl+Y the file of after; the context menu and the window's
// buttons do the same. The edge of the drawing area shows, nothing is
// dragged past it, a box dropped on its neighbour stands beside it, and a
// box takes the text it is given and moves the band it would cover.
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <map>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "graphic/GraphicDoc.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/graphic/GraphPaintBox.h"
#include "ui/graphic/GraphView.h"
#include "ui/widgets/ColorChooser.h"

using namespace uitest;

namespace {

// Integer centre in drawing units at zoom 1, e.g. Left 10, Width 25, Top 40, Height 31 gives (22,
// 55); callers pass it through OnDesk before clicking.
QPoint Centre(const TGenericElement& e) { return QPoint(e.Left + e.Width / 2, e.Top + e.Height / 2); }

// Strict comparisons, so boxes that only touch do not count: a at Left 0, Width 50 and b at Left
// 50 gives 50 < 50, false, hence no overlap.
bool Overlap(const TGenericElement& a, const TGenericElement& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

// Raw project bytes with CRLF line ends, handed to Project() in init for each test; section and
// key names are used as they stand.
const QByteArray kProject =
    "[Allgemein]\r\nTitel=Grafik\r\n"
    "[GrafikOptionen]\r\nShowDialog=0\r\nBaumArt=1\r\nEhepartner=0\r\nFoto=0\r\n";

}  // namespace

// Each test slot runs between init and cleanup, so every test gets a fresh main window, the same
// five persons and a chart it opens itself; nothing carries over between tests or data rows.
class GraphEditUndoTest : public QObject, TDeskFixture {
  Q_OBJECT

 private:
  // Owned here and destroyed in cleanup before the fixture's Cleanup, so the window is gone before
  // its environment is torn down.
  std::unique_ptr<TDeskView> desk_;
  // First name to database Id, filled by Add; id_.at throws for a name not yet added, which is why
  // parents are added before their children.
  std::map<std::string, int> id_;
  // Counter for snapshot file names, so successive Saved calls write stand1.ovg, stand2.ovg and so
  // on, and no snapshot overwrites an earlier one.
  int saved_ = 0;

  TDeskView& Desk() { return *desk_; }

  // Parents are given by first name and looked up in id_, an empty name meaning Id 0; p.Id is read
  // back after insert and is the Id later used to find the person's box.
  void Add(const std::string& vorname, int sex, const std::string& vater = "", const std::string& mutter = "") {
    TPerson p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Geschlecht = sex;
    p.Vater = vater.empty() ? 0 : id_.at(vater);
    p.Mutter = mutter.empty() ? 0 : id_.at(mutter);
    AhnenDB->insert(p);
    id_[vorname] = p.Id;
  }

  // The window is sized and must be exposed before the view opens, so clicks and mapped points
  // fall on real geometry; a window that never shows aborts the whole run. Settle lets pending
  // events finish before the view is returned.
  TGraphView* OpenGraph(const std::string& name) {
    Desk().resize(1400, 1000);
    Desk().show();
    if (!QTest::qWaitForWindowExposed(&Desk())) qFatal("the main window does not show");
    auto* view = qobject_cast<TGraphView*>(Desk().Views()->OpenView(vkGraph, &Desk(), id_.at(name)));
    Settle();
    return view;
  }

  // Returns a reference to the live element, so a test holding it sees Left, Top, Width and Height
  // change after drags and edits without looking it up again.
  TGraphicElement& BoxOf(TGraphView* view, const std::string& name) {
    TGraphicElement* box = view->Doc().FindBox(id_.at(name));
    if (!box) qFatal("no box of %s", name.c_str());
    return *box;
  }

  // A point of the chart (drawing units at zoom 1) on the main window,
  // scrolled into sight first.
  QPoint OnDesk(TGraphView* view, QPoint p) {
    // Scrolling must come first: mapTo uses the paint box's current position, so mapping before
    // ensureVisible could give a point outside the viewport.
    Child<QScrollArea>(view, "ScrollBox")->ensureVisible(p.x(), p.y(), 5, 5);
    return view->PaintBox()->mapTo(&Desk(), p);
  }

  // A point just inside the lower-left corner, e.g. height 600 gives (1, 598); the tests treat it
  // as free of boxes and texts and use it for focus clicks and the area menu.
  QPoint Empty(TGraphView* view) { return QPoint(1, view->DrawingArea().height() - 2); }

  void OpenMenuAt(TGraphView* view, QPoint p) {
    // A popup left open would catch the right click, so it is closed first.
    if (QApplication::activePopupWidget()) KeyIntoFocus(Qt::Key_Escape);
    // The click must land on the paint box itself; a click beyond the drawing area lands on the
    // viewport instead, as tested below.
    QCOMPARE(ClickAt(&Desk(), OnDesk(view, p), Qt::RightButton), static_cast<QWidget*>(view->PaintBox()));
    QVERIFY(view->ContextMenu()->isVisible());
  }

  void Choose(QMenu* menu, const char* name) {
    // The item is found by object name, must be visible and enabled, and is then clicked at its
    // centre, so the menu's own mouse handling runs rather than a direct trigger().
    QAction* item = menu->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(item && menu->isVisible() && item->isEnabled(), name);
    ClickAt(menu, menu->actionGeometry(item).center());
  }

  // The chart as the window saves it.
  QByteArray Saved(TGraphView* view) {
    // The path is queued as the answer to the file dialog that the save action asks, and the
    // action is triggered without opening the menu. The whole file is returned, and the tests
    // compare these bytes to judge undo and redo.
    const QString path = env_->Path(QStringLiteral("stand%1.ovg").arg(++saved_));
    env_->AnswerFiles({path});
    view->ContextMenu()->findChild<QAction*>("AlsDateiSpeichernItem")->trigger();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("not saved");
    return file.readAll();
  }

  // Ctrl+key to the chart, focused by a click on its empty corner.
  void Keys(TGraphView* view, Qt::Key key) {
    // The click on the empty corner gives the chart focus first; without it the shortcut would go
    // to whatever widget held focus last.
    ClickAt(&Desk(), OnDesk(view, Empty(view)));
    QVERIFY(KeyIntoFocus(key, Qt::ControlModifier));
  }

  // One user edit per kind, named as in the rows of eachChangeIsUndoneAndRedoneByteForByte_data;
  // an unknown kind fails the test. The caller checks that each edit alters the saved file.
  void Change(TGraphView* view, const QString& kind) {
    if (kind == "move") {
      const QPoint from = OnDesk(view, Centre(BoxOf(view, "Opa")));
      // Offsets apply after mapping, so they are in main-window pixels.
      DragAt(&Desk(), from, from + QPoint(-15, 0));
    } else if (kind == "move subtree") {
      const QPoint from = OnDesk(view, Centre(BoxOf(view, "Vater")));
      // Same drag, but with Shift held.
      DragAt(&Desk(), from, from + QPoint(-12, 0), Qt::ShiftModifier);
    } else if (kind == "text object") {
      // Forty units above the empty corner, e.g. height 600 gives (1, 558). The runner is set
      // before Choose, because choosing opens the dialog and the runner fills it in and returns
      // its result.
      OpenMenuAt(view, Empty(view) - QPoint(0, 40));
      SetDialogRunner([](QDialog& d) {
        Child<QLineEdit>(&d, "TextEdit")->setText("Familie Jäger über alles");
        Child<QPushButton>(&d, "SpeichernBtn")->click();
        return d.result();
      });
      Choose(view->ContextMenu(), "NeuesTextobjektItem");
    } else if (kind == "move text object") {
      // Index 0 is a text object that the freshly opened chart already holds; each row starts from
      // init, so it is that object and not one added in another row.
      const QPoint from = OnDesk(view, Centre(view->Doc().UserObject(0)));
      DragAt(&Desk(), from, from + QPoint(10, 8));
    } else if (kind == "delete text object") {
      OpenMenuAt(view, Centre(view->Doc().UserObject(0)));
      Choose(view->ContextMenu(), "ObjektLoeschenItem");
    } else if (kind == "box text") {
      OpenMenuAt(view, Centre(BoxOf(view, "Mutter")));
      SetDialogRunner([](QDialog& d) {
        Child<QPlainTextEdit>(&d, "PersonText")->setPlainText("Maria Magdalena Muster-Oberholzer\nGeb. 1901");
        Child<QPushButton>(&d, "SpeichernBtn")->click();
        return d.result();
      });
      Choose(view->ContextMenu(), "PersonobjektAendernItem");
    } else if (kind == "delete box") {
      OpenMenuAt(view, Centre(BoxOf(view, "Vater")));
      Choose(view->ContextMenu(), "PersonobjektLoeschenItem");
    } else if (kind == "drawing area") {
      OpenMenuAt(view, Empty(view));
      // The submenu opens on a click on its entry; QTRY_VERIFY waits for it to appear before
      // Choose insists on it being visible.
      QMenu* area = Child<QMenu>(view->ContextMenu(), "ZeichnungsflaecheMenu");
      ClickAt(view->ContextMenu(), view->ContextMenu()->actionGeometry(area->menuAction()).center());
      QTRY_VERIFY(area->isVisible());
      Choose(area, "BreiteGroesserItem");
    } else if (kind == "background") {
      const QString picture = env_->Path("kachel.png");
      // A tiny picture written to disk so the dialog is given a file that exists.
      QImage(2, 2, QImage::Format_RGB32).save(picture);
      OpenMenuAt(view, Empty(view));
      SetDialogRunner([picture](QDialog& d) {
        Child<QLineEdit>(&d, "BilddateiEdit")->setText(picture);
        Child<QRadioButton>(&d, "Choice1")->setChecked(true);
        Child<QPushButton>(&d, "SpeichernBtn")->click();
        return d.result();
      });
      Choose(view->ContextMenu(), "NeuesBildobjektItem");
    } else if (kind == "options") {
      // Index 2 and index 3 are applied with VerwendenBtn; the runner must be set before the
      // button opens the dialog.
      SetDialogRunner([](QDialog& d) {
        Child<QComboBox>(&d, "LinienCombo")->setCurrentIndex(2);
        Child<QComboBox>(&d, "RandCombo")->setCurrentIndex(3);
        Child<QPushButton>(&d, "VerwendenBtn")->click();
        return d.result();
      });
      ClickOn(Child<QPushButton>(view, "EinstellungenBtn"));
    } else {
      QFAIL("unknown change");
    }
  }

 private slots:
  // The order matters: the fixture first, then a new window started on kProject, then
  // ReclaimPrompter, and last the persons, parents before children because Add looks parents up in
  // id_.
  void init() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    Desk().Startup({Project(kProject)});
    env_->ReclaimPrompter();
    id_.clear();
    Add("Opa", 0);
    Add("Oma", 1);
    Add("Vater", 0, "Opa", "Oma");
    Add("Mutter", 1);
    Add("Kind", 0, "Vater", "Mutter");
  }
  // The window is destroyed before the fixture's Cleanup.
  void cleanup() {
    desk_.reset();
    Cleanup();
  }

  // Ten rows, each name matching a branch of Change.
  void eachChangeIsUndoneAndRedoneByteForByte_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"move", "move subtree", "text object", "move text object", "delete text object",
                             "box text", "delete box", "drawing area", "background", "options"})
      QTest::newRow(kind) << QString::fromLatin1(kind);
  }
  // A fresh chart has nothing to undo. The kind's change must alter the file, and a single Ctrl+Z
  // must restore the earlier bytes and leave nothing more to undo, so each kind is one undo step.
  // Ctrl+Y gives the later bytes, and a second Ctrl+Z shows undo still works after a redo.
  void eachChangeIsUndoneAndRedoneByteForByte() {
    QFETCH(QString, kind);
    TGraphView* view = OpenGraph("Kind");
    QVERIFY(!view->CanUndo());
    const QByteArray before = Saved(view);
    Change(view, kind);
    const QByteArray after = Saved(view);
    QVERIFY(after != before);
    QVERIFY(view->CanUndo());
    // A deleted box went without a question: it can be had back.
    QVERIFY(env_->prompter.asked.empty());

    Keys(view, Qt::Key_Z);
    QCOMPARE(Saved(view), before);
    QVERIFY(!view->CanUndo());
    Keys(view, Qt::Key_Y);
    QCOMPARE(Saved(view), after);
    Keys(view, Qt::Key_Z);
    QCOMPARE(Saved(view), before);
  }

  // With nothing done, RueckgaengigItem is off. After the father's box is deleted, the menu item
  // undoes it and the box is found again; then WiederholenBtn redoes and RueckgaengigBtn undoes,
  // each checked against the saved bytes.
  void theMenuAndTheButtonsUndoAndRedoToo() {
    TGraphView* view = OpenGraph("Kind");
    const QByteArray before = Saved(view);
    OpenMenuAt(view, Empty(view));
    QVERIFY(!view->ContextMenu()->findChild<QAction*>("RueckgaengigItem")->isEnabled());
    KeyIntoFocus(Qt::Key_Escape);
    Change(view, "delete box");
    const QByteArray after = Saved(view);
    OpenMenuAt(view, Empty(view));
    Choose(view->ContextMenu(), "RueckgaengigItem");
    QCOMPARE(Saved(view), before);
    QVERIFY(view->Doc().FindBox(id_.at("Vater")));
    ClickOn(Child<QToolButton>(view, "WiederholenBtn"));
    QCOMPARE(Saved(view), after);
    ClickOn(Child<QToolButton>(view, "RueckgaengigBtn"));
    QCOMPARE(Saved(view), before);
  }

  // The main window's "Bearbeiten" menu acts on the active chart.
  void theMainMenuUndoesAndRedoesTheActiveChart() {
    TGraphView* view = OpenGraph("Kind");
    const QByteArray before = Saved(view);
    Change(view, "delete box");
    const QByteArray after = Saved(view);
    // Opens BearbeitenMenu by clicking its title in the menu bar and waits until it is visible
    // before choosing.
    const auto chooseInEditMenu = [this](const char* name) {
      QMenuBar* bar = Desk().menuBar();
      QMenu* edit = Child<QMenu>(&Desk(), "BearbeitenMenu");
      ClickAt(bar, bar->actionGeometry(edit->menuAction()).center());
      QTRY_VERIFY(edit->isVisible());
      Choose(edit, name);
    };
    chooseInEditMenu("RueckgaengigMenuItem");
    QCOMPARE(Saved(view), before);
    chooseInEditMenu("WiederholenMenuItem");
    QCOMPARE(Saved(view), after);
    // Nothing left to redo: the item is off.
    QMenuBar* bar = Desk().menuBar();
    QMenu* edit = Child<QMenu>(&Desk(), "BearbeitenMenu");
    // The menu is opened by hand here so its items can be checked without choosing one, and Escape
    // closes it so no popup is left for cleanup.
    ClickAt(bar, bar->actionGeometry(edit->menuAction()).center());
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(!edit->findChild<QAction*>("WiederholenMenuItem")->isEnabled());
    QVERIFY(edit->findChild<QAction*>("RueckgaengigMenuItem")->isEnabled());
    KeyIntoFocus(Qt::Key_Escape);
  }

  // The chart must come back byte for byte after one hundred Ctrl+Z presses, so the undo history
  // holds at least one hundred steps.
  void aHundredChangesAreUndone() {
    TGraphView* view = OpenGraph("Kind");
    const QByteArray before = Saved(view);
    // Wider and narrower by turns: every step a change.
    for (int i = 0; i < 100; ++i) {
      // Even i widens and odd i narrows; checking the width against its value before each step
      // proves every step is a real change that adds an undo step.
      const int width = view->DrawingArea().width();
      OpenMenuAt(view, Empty(view));
      QMenu* area = Child<QMenu>(view->ContextMenu(), "ZeichnungsflaecheMenu");
      ClickAt(view->ContextMenu(), view->ContextMenu()->actionGeometry(area->menuAction()).center());
      QTRY_VERIFY(area->isVisible());
      Choose(area, i % 2 ? "BreiteKleinerItem" : "BreiteGroesserItem");
      QVERIFY(view->DrawingArea().width() != width);
    }
    for (int i = 0; i < 100; ++i) {
      // The index in the message shows how many undos succeeded before history ran out.
      QVERIFY2(view->CanUndo(), qPrintable(QString::number(i)));
      Keys(view, Qt::Key_Z);
    }
    QCOMPARE(Saved(view), before);
  }

  void theEdgeOfTheAreaShowsAndNothingIsDraggedPastIt() {
    TGraphView* view = OpenGraph("Kind");
    QWidget* viewport = Child<QScrollArea>(view, "ScrollBox")->viewport();
    const QSize area = view->DrawingArea();
    // The viewport must exceed the area by more than 10 in each direction, so the samples beyond
    // the area still fall inside the grab.
    QVERIFY(viewport->width() > area.width() + 10 && viewport->height() > area.height() + 10);
    const QImage shown = viewport->grab().toImage();
    // Samples taken in viewport pixels, which assume the chart is unscrolled at the viewport
    // origin: e.g. an 800x600 area gives project at (400, 597), beyond at (805, 5), edge at (799,
    // 300), and the below-area sample at (5, 605).
    const QColor project = shown.pixelColor(area.width() / 2, area.height() - 3);
    const QColor beyond = shown.pixelColor(area.width() + 5, 5);
    const QColor edge = shown.pixelColor(area.width() - 1, area.height() / 2);
    QVERIFY(beyond != project);
    QVERIFY(edge != project && edge != beyond);
    QCOMPARE(shown.pixelColor(5, area.height() + 5), beyond);

    // A box dragged far past the left edge stops at it, a text past the
    // right edge at that one.
    TGraphicElement& opa = BoxOf(view, "Opa");
    QPoint from = OnDesk(view, Centre(opa));
    // Dragged 300 units further left than its own Left, so only a clamp at the edge can leave Left
    // at exactly 0.
    DragAt(&Desk(), from, from - QPoint(opa.Left + 300, 0));
    QCOMPARE(opa.Left, 0);
    const TUserObject& title = view->Doc().UserObject(0);
    QTest::qWait(450);  // two presses in quick succession would be a double click
    from = OnDesk(view, Centre(title));
    // Dragged a full area width to the right; its right side must stop on the edge, and the area
    // must keep its size, so a drag never grows it.
    DragAt(&Desk(), from, from + QPoint(area.width(), 0));
    QCOMPARE(title.Left + title.Width, area.width());
    QCOMPARE(view->DrawingArea(), area);
  }

  void aRightClickBeyondTheAreaActsOnNothing() {
    TGraphView* view = OpenGraph("Kind");
    // First, on a box, the box's delete item is enabled, so the later disabled items come from
    // where the click fell and not from the menu itself.
    OpenMenuAt(view, Centre(BoxOf(view, "Vater")));
    QVERIFY(view->ContextMenu()->findChild<QAction*>("PersonobjektLoeschenItem")->isEnabled());
    KeyIntoFocus(Qt::Key_Escape);
    QTRY_VERIFY(!view->ContextMenu()->isVisible());
    // Below the chart, on the darker ground beyond it.
    const QPoint beyond = view->PaintBox()->mapTo(&Desk(), QPoint(10, view->DrawingArea().height() + 20));
    // The click lands on the viewport, not on the paint box, yet the same context menu must open.
    QCOMPARE(ClickAt(&Desk(), beyond, Qt::RightButton), Child<QScrollArea>(view, "ScrollBox")->viewport());
    QVERIFY(view->ContextMenu()->isVisible());
    for (const char* name : {"PersonobjektLoeschenItem", "PersonobjektAendernItem", "ObjektLoeschenItem"})
      QVERIFY2(!view->ContextMenu()->findChild<QAction*>(name)->isEnabled(), name);
    QVERIFY(view->ContextMenu()->findChild<QAction*>("NeuesTextobjektItem")->isEnabled());
  }

  void aTextPlacedNearTheEdgeMakesTheAreaGrow() {
    TGraphView* view = OpenGraph("Kind");
    const QSize area = view->DrawingArea();
    // Twenty units in from the lower-right corner, where a new text cannot fit unless the area
    // grows.
    OpenMenuAt(view, QPoint(area.width() - 20, area.height() - 20));
    SetDialogRunner([](QDialog& d) {
      Child<QLineEdit>(&d, "TextEdit")->setText("Familie Jäger über alles");
      Child<QPushButton>(&d, "SpeichernBtn")->click();
      return d.result();
    });
    Choose(view->ContextMenu(), "NeuesTextobjektItem");
    // The new text is taken to be the last user object.
    const TUserObject& text = view->Doc().UserObject(view->Doc().UserObjectCount() - 1);
    QVERIFY(text.Left + text.Width <= view->DrawingArea().width());
    QVERIFY(text.Top + text.Height <= view->DrawingArea().height());
    QVERIFY(view->DrawingArea().width() > area.width());
  }

  void aBoxDroppedOnItsNeighbourStandsBesideIt() {
    TGraphView* view = OpenGraph("Kind");
    TGraphicElement& opa = BoxOf(view, "Opa");
    TGraphicElement& oma = BoxOf(view, "Oma");
    // Oma's position is kept to check that the drop moves only the dragged box.
    const QPoint omaWas(oma.Left, oma.Top);
    const QPoint from = OnDesk(view, Centre(opa));
    DragAt(&Desk(), from, OnDesk(view, Centre(oma)));
    QVERIFY(!Overlap(opa, oma));
    QCOMPARE(QPoint(oma.Left, oma.Top), omaWas);
    QVERIFY(opa.Top == oma.Top);
    // Right beside it, not back where it was.
    QVERIFY(opa.Left > oma.Left + oma.Width || opa.Left + opa.Width < oma.Left);
    // Beside, not merely apart: e.g. widths 100 and 100 and PadX2 10 allow a gap in Left of at
    // most 219, so a box sent back to its old place far away would fail.
    QVERIFY(std::abs(opa.Left - oma.Left) < oma.Width + opa.Width + 2 * view->Doc().Metrics.PadX2);
  }

  void aBoxGrowsToItsEditedTextAndItsBandMakesRoom() {
    TGraphView* view = OpenGraph("Kind");
    TGraphicElement& vater = BoxOf(view, "Vater");
    TGraphicElement& mutter = BoxOf(view, "Mutter");
    // The width before the edit, for the check that the box grew.
    const int width = vater.Width;
    OpenMenuAt(view, Centre(vater));
    SetDialogRunner([](QDialog& d) {
      Child<QPlainTextEdit>(&d, "PersonText")->setPlainText("Johann Jakob Muster-Oberholzer von Wil\n* 1870");
      Child<QPushButton>(&d, "SpeichernBtn")->click();
      return d.result();
    });
    Choose(view->ContextMenu(), "PersonobjektAendernItem");
    QVERIFY(vater.Width > width);
    // The text block plus PadX on each side must fit inside the box.
    QVERIFY(vater.PersonBlockWidth + 2 * view->Doc().Metrics.PadX <= vater.Width);
    QVERIFY(!Overlap(vater, mutter));
    QVERIFY(vater.Left + vater.Width <= view->DrawingArea().width());
  }

  void aBoxGrownDownMovesTheBandItWouldCover() {
    TGraphView* view = OpenGraph("Kind");
    TGraphicElement& vater = BoxOf(view, "Vater");
    // The old bottom edge; boxes whose Top lies at or below it stand beyond the father's band.
    const int oldBottom = vater.Top + vater.Height;
    // What stood beyond the father's box across its band, and where.
    std::map<std::string, int> beyond;
    for (const char* name : {"Opa", "Oma", "Mutter", "Kind"})
      if (BoxOf(view, name).Top >= oldBottom) beyond[name] = BoxOf(view, name).Top;
    // With nothing beyond, the test would prove nothing, so at least one box must qualify.
    QVERIFY(!beyond.empty());
    // The mother shares the father's band, so her Top must not change.
    const int motherTop = BoxOf(view, "Mutter").Top;
    OpenMenuAt(view, Centre(vater));
    // Eight lines typed, each broken with Ctrl+Enter.
    SetDialogRunner([](QDialog& d) {
      // The dialog is shown and typed into like a user would; if it never appears, Rejected is
      // returned and the later checks fail.
      d.show();
      if (!QTest::qWaitForWindowExposed(&d)) return int(QDialog::Rejected);
      ClickOn(Child<QPlainTextEdit>(&d, "PersonText"));
      // Ctrl+A selects the present text, so the typing replaces it.
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      for (int i = 1; i <= 8; ++i) {
        TypeIntoFocus(QStringLiteral("Zeile %1").arg(i));
        // Ctrl+Return breaks the line inside the editor; no break follows the eighth line.
        if (i < 8) KeyIntoFocus(Qt::Key_Return, Qt::ControlModifier);
      }
      ClickOn(Child<QPushButton>(&d, "SpeichernBtn"));
      return d.result();
    });
    Choose(view->ContextMenu(), "PersonobjektAendernItem");
    // Index 9 is where the test expects the eighth typed line among the box's Lines.
    QCOMPARE(vater.Lines[9], std::string("Zeile 8"));
    const int newBottom = vater.Top + vater.Height;
    QVERIFY(newBottom > oldBottom);
    // The band beyond moved clear of the grown box, the father's own band stayed.
    for (const auto& [name, top] : beyond) {
      const TGraphicElement& b = BoxOf(view, name);
      // Each box beyond must now start below the grown box and lower than before.
      QVERIFY2(b.Top > newBottom, name.c_str());
      QVERIFY2(b.Top > top, name.c_str());
    }
    QCOMPARE(BoxOf(view, "Mutter").Top, motherTop);
    // With five names and a < b in string order, ten distinct pairs are checked once each.
    for (const char* a : {"Opa", "Oma", "Vater", "Mutter", "Kind"})
      for (const char* b : {"Opa", "Oma", "Vater", "Mutter", "Kind"})
        if (std::string(a) < b) QVERIFY2(!Overlap(BoxOf(view, a), BoxOf(view, b)), (std::string(a) + "/" + b).c_str());
    QVERIFY(newBottom <= view->DrawingArea().height());
  }

  void anUndoneColourChangeIsUndoneInTheWindowAndItsPictures() {
    TGraphView* view = OpenGraph("Kind");
    // Both helpers read the pixel at (2, 2): shown from a grab of the paint box, copied from the
    // clipboard image that ZwischenablageItem puts there.
    const auto shown = [&] { return view->PaintBox()->grab().toImage().pixelColor(2, 2); };
    const auto copied = [&] {
      OpenMenuAt(view, Empty(view));
      Choose(view->ContextMenu(), "ZwischenablageItem");
      return QApplication::clipboard()->image().pixelColor(2, 2);
    };
    const QColor before = shown();
    QCOMPARE(copied(), before);
    // The background made red in the options: "Aussehen", its colour, "&Verwenden".
    SetColorChooser([](int) { return std::optional<int>(0x0000FF); });
    SetDialogRunner([](QDialog& d) {
      d.show();
      if (!QTest::qWaitForWindowExposed(&d)) return int(QDialog::Rejected);
      QTabBar* tabs = Child<QTabWidget>(&d, "PageControl")->tabBar();
      // The tab is found by its text and clicked, so its page, and the button on it, are shown.
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("Aussehen")) ClickOn(tabs, Qt::LeftButton, tabs->tabRect(i).center());
      ClickOn(Child<QPushButton>(&d, "HintergrundBtn"));
      ClickOn(Child<QPushButton>(&d, "VerwendenBtn"));
      return d.result();
    });
    ClickOn(Child<QPushButton>(view, "EinstellungenBtn"));
    SetColorChooser({});
    // The main window active again once the dialog has gone, as the window system does.
    Desk().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Desk()));
    QCOMPARE(shown(), QColor(255, 0, 0));
    QCOMPARE(copied(), QColor(255, 0, 0));
    // Undone: the window, and the picture made from the chart, both as before.
    Keys(view, Qt::Key_Z);
    QCOMPARE(shown(), before);
    QCOMPARE(copied(), before);
    Keys(view, Qt::Key_Y);
    QCOMPARE(shown(), QColor(255, 0, 0));
    QCOMPARE(copied(), QColor(255, 0, 0));
  }
};

// QTEST_MAIN makes the application and runs every private slot, each row of a data function once;
// the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(GraphEditUndoTest)
#include "GraphEditUndoTest.moc"
