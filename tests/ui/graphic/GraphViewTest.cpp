// The ancestor graphic window among the main window's other windows: built
// for a person by the view manager, zoomed by its slider (kept in the
// project), boxes dragged across their band alone or with their subtree,
// text objects and person boxes edited and deleted through the context
// menu, the drawing area resized, the chart saved and opened again from
// "Ahnengrafik&datei...", damaged files refused, a file of another database
// kept apart from this one's persons, pictures and the clipboard, the tiled
// print preview, and deletions made in another window.
#include <QtTest>

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <map>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "db/AhnenDB.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "graphic/UserObjectText.h"
#include "render/PageStore.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/graphic/DruckGrafik.h"
#include "ui/graphic/GraphObjPerson.h"
#include "ui/graphic/GraphObjText.h"
#include "ui/graphic/GraphOptionView.h"
#include "ui/graphic/GraphPaintBox.h"
#include "ui/graphic/GraphView.h"

using namespace uitest;

namespace {

// Integer division: Left 10 and Width 25 give x 22. These are drawing units at zoom 1, which the
// mouse helpers use as widget coordinates.
QPoint Centre(const TGenericElement& e) { return QPoint(e.Left + e.Width / 2, e.Top + e.Height / 2); }

// An ancestors chart without the options dialog before it and without photos.
const QByteArray kProject =
    "[Allgemein]\r\nTitel=Grafik\r\n"
    "[GrafikOptionen]\r\nShowDialog=0\r\nBaumArt=1\r\nEhepartner=0\r\nFoto=0\r\n";

}  // namespace

// init builds a five-person family and a fresh main window for every test slot. The helpers reach
// the chart through TGraphView's Doc, PaintBox and ContextMenu.
class GraphViewTest : public QObject, TDeskFixture {
  Q_OBJECT

 private:
  // Held by pointer so that cleanup can destroy the main window and its views before the fixture's
  // Cleanup runs.
  std::unique_ptr<TDeskView> desk_;
  // First name to database Id, filled by Add. A repeated first name overwrites the earlier entry.
  std::map<std::string, int> id_;
  QString project_;

  TDeskView& Desk() { return *desk_; }

  // Parents are named by first name and must already be added: id_.at throws for an unknown name.
  int Add(const std::string& vorname, int sex, const std::string& vater = "", const std::string& mutter = "") {
    TPerson p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Geschlecht = sex;
    p.Vater = vater.empty() ? 0 : id_.at(vater);
    p.Mutter = mutter.empty() ? 0 : id_.at(mutter);
    AhnenDB->insert(p);
    // Stores and returns the Id that the insert left in p.
    return id_[vorname] = p.Id;
  }

  TGraphView* OpenGraph(const std::string& name) {
    auto* view = qobject_cast<TGraphView*>(Desk().Views()->OpenView(vkGraph, &Desk(), id_.at(name)));
    // Settle lets the new window finish building before callers read its document. The cast yields
    // null if the view manager returned another kind of window.
    Settle();
    return view;
  }

  TGraphicElement& BoxOf(TGraphView* view, const std::string& name) {
    TGraphicElement* box = view->Doc().FindBox(id_.at(name));
    // qFatal aborts the whole run. The returned reference points into the document, and tests read
    // it again after an action to see the box's new fields.
    if (!box) qFatal("no box of %s", name.c_str());
    return *box;
  }

  void Drag(TGraphView* view, QPoint from, QPoint by, Qt::KeyboardModifiers mods = {}) {
    TGraphPaintBox* box = view->PaintBox();
    // Press, a move to half way, a move to the end and release: the paint box sees a move before
    // the last position. The modifiers go with the press and the release.
    QTest::mousePress(box, Qt::LeftButton, mods, from);
    QTest::mouseMove(box, from + by / 2);
    QTest::mouseMove(box, from + by);
    QTest::mouseRelease(box, Qt::LeftButton, mods, from + by);
  }

  QAction* MenuItem(TGraphView* view, const char* name) {
    // Looks the action up by object name on the context menu, whether the menu is open or not; the
    // result is null for an unknown name.
    return view->ContextMenu()->findChild<QAction*>(QString::fromLatin1(name));
  }

  // A right click on the chart at p (drawing units at zoom 1) where it
  // shows on the main window, scrolled there first as a user would; the
  // menu stays open.
  void OpenMenuAt(TGraphView* view, QPoint p) {
    // An open popup would take the next click, so a menu left open by an earlier call is closed
    // first.
    if (QApplication::activePopupWidget()) KeyIntoFocus(Qt::Key_Escape);
    // init never shows the main window; real clicks need it on screen, so it is shown here the
    // first time.
    if (!Desk().isVisible()) {
      Desk().resize(1400, 1000);
      Desk().show();
      QVERIFY(QTest::qWaitForWindowExposed(&Desk()));
    }
    // Scrolls p into the viewport with a 5-unit margin, so the mapped point lands on the paint box
    // and not outside the scroll area.
    Child<QScrollArea>(view, "ScrollBox")->ensureVisible(p.x(), p.y(), 5, 5);
    // ClickAt returns the widget that received the click; comparing it with the paint box proves
    // that the right click reached the chart.
    QCOMPARE(ClickAt(&Desk(), view->PaintBox()->mapTo(&Desk(), p), Qt::RightButton),
             static_cast<QWidget*>(view->PaintBox()));
    QVERIFY(view->ContextMenu()->isVisible());
  }

  // Clicks the item of the open menu.
  void Choose(TGraphView* view, const char* name) {
    QMenu* menu = view->ContextMenu();
    QAction* item = MenuItem(view, name);
    // The item must be visible and enabled in the open menu; clicking the centre of its geometry
    // then chooses it and closes the menu.
    QVERIFY2(menu->isVisible() && item->isVisible() && item->isEnabled(), name);
    ClickAt(menu, menu->actionGeometry(item).center());
    QVERIFY(!menu->isVisible());
  }

  // Runs the print dialog at percent and presses "&Vorschau"; whether the
  // preview came up.
  bool PreviewAt(TGraphView* view, int percent) {
    bool previewShown = false;
    // The same runner serves both dialogs. The preview is accepted at once and marks the flag. The
    // print dialog gets the enlargement, presses "&Vorschau" and then "&Abbrechen". A refused or
    // declined print leaves the flag false.
    SetDialogRunner([&](QDialog& d) -> int {
      if (qobject_cast<TPreview2*>(&d)) {
        previewShown = true;
        return QDialog::Accepted;
      }
      Child<QSpinBox>(&d, "VergroesserungEdit")->setValue(percent);
      Child<QPushButton>(&d, "VorschauBtn")->click();
      Child<QPushButton>(&d, "AbbrechenBtn")->click();
      return d.result();
    });
    Child<QPushButton>(view, "DruckenBtn")->click();
    return previewShown;
  }

  // The pages of the drawing area at percent on the desk's paper at 300 dpi
  // with margins of 10 mm left and right and 20 mm at top and bottom.
  static long long PagesAt(const QSize& area, int percent) {
    const TPageSetup paper = DeskPageSetup();
    const auto dots = [](double mm) { return std::lround(mm * 300 / 25.4); };
    // 300 dpi is about 12 dots a millimetre and a unit is a quarter millimetre, so 3 dots a unit
    // at 100 %, 60 at 2000 % and 299.97 at 9999 %.
    const double perUnit = 3.0 * percent / 100;  // 12 dots a millimetre, a quarter of it
    // Tile width in drawing units, never below 1. For a page 210 mm wide: dots(210) is 2480 and
    // dots(10) is 118, so 2480 - 236 = 2244 dots, which at 2000 % is 2244 / 60 = 37.4, giving 37.
    const long tw = std::max(1L, std::lround((dots(paper.PageWidthMm()) - 2 * dots(10)) / perUnit));
    const long th = std::max(1L, std::lround((dots(paper.PageHeightMm()) - 2 * dots(20)) / perUnit));
    // Pages are columns times rows, each rounded up: a width of 500 and a tile of 37 give 14
    // columns. The product is long long because tiles of a few units make many pages.
    return static_cast<long long>((area.width() + tw - 1) / tw) * ((area.height() + th - 1) / th);
  }

  QString SaveChart(TGraphView* view, const QString& name) {
    const QString path = env_->Path(name);
    // The queued path answers the next file request, so triggering the action saves without a file
    // dialog; the menu need not be open.
    env_->AnswerFiles({path});
    MenuItem(view, "AlsDateiSpeichernItem")->trigger();
    return path;
  }

 private slots:
  void init() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    project_ = Project(kProject);
    // The project's own settings hide the options dialog and ask for ancestors without partners or
    // photos.
    Desk().Startup({project_});
    env_->ReclaimPrompter();
    // id_ outlives the test slots, so it is emptied before this test's persons are added.
    id_.clear();
    // Parents come before their children so that Add can resolve them: Kind's parents are Vater
    // and Mutter, and Vater's are Opa and Oma.
    Add("Opa", 0);
    Add("Oma", 1);
    Add("Vater", 0, "Opa", "Oma");
    Add("Mutter", 1);
    Add("Kind", 0, "Vater", "Mutter");
  }
  void cleanup() {
    // The main window goes first, while the fixture's environment still exists.
    desk_.reset();
    Cleanup();
  }

  void ancestorChartIsBuiltAndPainted() {
    TGraphView* view = OpenGraph("Kind");
    QVERIFY(view);
    QVERIFY(view->windowTitle().startsWith("Ahnengrafik: "));
    QCOMPARE(Child<QLineEdit>(view, "Vorname")->text(), QStringLiteral("Kind"));
    // One box for each of the five persons, since Kind's ancestors are all of them.
    QCOMPARE(view->Doc().BoxCount(), 5);
    QCOMPARE(view->Doc().UserObjectCount(), 3);  // the title lines
    // The drawing area at zoom 1 is the document's extent, and the paint box has exactly that
    // size.
    QCOMPARE(view->DrawingArea(), QSize(view->Doc().Extent.Width, view->Doc().Extent.Height));
    QCOMPARE(view->Zoom(), 1.0);
    QCOMPARE(view->PaintBox()->size(), view->DrawingArea());
    // The father's box in the men's colour, inside its border; around it the
    // background colour of the project.
    const QImage image = view->PaintBox()->grab().toImage();
    const TGraphicElement& father = BoxOf(view, "Vater");
    // Two units inside the box's corner, past the border, lies its fill colour.
    QCOMPARE(image.pixelColor(father.Left + 2, father.Top + 2), QColor(155, 205, 255));
    const TGraphicElement& mother = BoxOf(view, "Mutter");
    QCOMPARE(image.pixelColor(mother.Left + 2, mother.Top + 2), QColor(255, 159, 159));
    // Bottom-left corner of the image, where no box or title stands.
    QCOMPARE(image.pixelColor(2, image.height() - 2), QColor(137, 197, 197));
    // The view button of the graphic is pressed.
    QVERIFY(Action(&Desk(), "SpeedButtonGraphAction")->isChecked());
  }

  void optionsComeFirstForAPersonButNotForASavedChart() {
    // Overrides the project's ShowDialog=0, so opening a person's chart runs the options dialog
    // first.
    Config->Grafik.ShowDialog = true;
    int options = 0;
    SetDialogRunner([&options](QDialog& d) {
      if (qobject_cast<TGraphOptionView*>(&d)) ++options;
      // "Vorgehende:" 1: the chart of the options taken.
      Child<QSpinBox>(&d, "VorgehendeEdit")->setValue(1);
      Child<QPushButton>(&d, "VerwendenBtn")->click();
      return d.result();
    });
    TGraphView* view = OpenGraph("Kind");
    QCOMPARE(options, 1);
    QVERIFY(view);
    QVERIFY(!view->Doc().FindBox(id_.at("Opa")));
    // With one preceding generation only Kind and the parents remain, so there are 3 boxes and no
    // Opa.
    QCOMPARE(view->Doc().BoxCount(), 3);
    const QString path = SaveChart(view, "kurz.ovg");
    QVERIFY(OpenGraphicFile(path.toStdString()));
    // Opening the saved file gives a chart without running the options dialog again, so the count
    // stays 1.
    QCOMPARE(options, 1);
  }

  void zoomSliderScalesAndIsKept_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("label");
    // The zoom is the slider position divided by 20: 1 gives 0.05, 30 gives 1.5 and 40 gives 2.0.
    QTest::newRow("kleinste") << 1 << 0.05 << "Zoom 5%";
    QTest::newRow("grösste") << 40 << 2.0 << "Zoom 200%";
    QTest::newRow("dazwischen") << 30 << 1.5 << "Zoom 150%";
  }
  void zoomSliderScalesAndIsKept() {
    QFETCH(int, position);
    QFETCH(double, zoom);
    QFETCH(QString, label);
    TGraphView* view = OpenGraph("Kind");
    view->ZoomSlider()->setValue(position);
    QCOMPARE(view->Zoom(), zoom);
    QCOMPARE(Child<QLabel>(view, "ZoomLabel")->text(), label);
    // The paint box width is the drawing width times the zoom, truncated to an int.
    QCOMPARE(view->PaintBox()->width(), int(view->DrawingArea().width() * zoom));
    // Stored in slot 51 of the project file at once.
    QCOMPARE(TIniFile(project_.toStdString()).ReadInteger("Options", "51", 0), position);
    // The next graphic window starts with it.
    TGraphView* second = OpenGraph("Vater");
    QVERIFY(second && second != view);
    QCOMPARE(second->ZoomSlider()->value(), position);
    QCOMPARE(second->Zoom(), zoom);
  }

  void boxMovesAcrossItsBandAloneAndIsSavedSo() {
    TGraphView* view = OpenGraph("Kind");
    TGraphicElement& father = BoxOf(view, "Vater");
    const QPoint was(father.Left, father.Top);
    const int opa = BoxOf(view, "Opa").Left;
    // To the left, where its band is free (to the right stands the mother).
    Drag(view, Centre(father), QPoint(-40, 40));
    // Top down: only across.
    QCOMPARE(QPoint(father.Left, father.Top), was + QPoint(-40, 0));
    // A plain drag moves the father's box alone; his father's box stays where it was.
    QCOMPARE(BoxOf(view, "Opa").Left, opa);

    const QString path = SaveChart(view, "kind.ovg");
    QVERIFY(QFile::exists(path));
    const int persons = AhnenDB->RecordCount(TableId::Person);
    // The chooser answers only the open request by its title; any other file request gets no file.
    SetFileChooser([path](const FileRequest& r) {
      return r.title == "Ahnengrafik-Datei öffnen" ? std::optional<QString>(path) : std::nullopt;
    });
    Action(&Desk(), "AhnengrafikDateiItem")->trigger();
    Settle();
    // Opening the file makes a second chart window the active view, beside the first.
    auto* reopened = qobject_cast<TGraphView*>(Desk().Views()->ActiveView());
    QVERIFY(reopened && reopened != view);
    QCOMPARE(OpenWindows(Desk()), 2);
    QCOMPARE(QPoint(BoxOf(reopened, "Vater").Left, BoxOf(reopened, "Vater").Top), was + QPoint(-40, 0));
    QCOMPARE(reopened->DrawingArea(), view->DrawingArea());
    QCOMPARE(Child<QLineEdit>(reopened, "Vorname")->text(), QStringLiteral("Kind"));
    // Reading the file adds no persons to the database.
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), persons);
    QVERIFY(env_->prompter.asked.empty());
  }

  void shiftDragMovesTheWholeSubtreeOnce() {
    TGraphView* view = OpenGraph("Kind");
    std::map<std::string, int> left;
    for (const char* name : {"Kind", "Vater", "Mutter", "Opa", "Oma"}) left[name] = BoxOf(view, name).Left;
    // With Shift the father's ancestors move along, each by 30 once and not twice.
    Drag(view, Centre(BoxOf(view, "Vater")), QPoint(-30, 0), Qt::ShiftModifier);
    // In an ancestors chart the father's ancestors go with him.
    for (const char* name : {"Vater", "Opa", "Oma"}) QCOMPARE(BoxOf(view, name).Left, left[name] - 30);
    for (const char* name : {"Kind", "Mutter"}) QCOMPARE(BoxOf(view, name).Left, left[name]);
  }

  void twoQuickPressesOnABoxOpenItsPersonView() {
    // Person data windows are replaced by test views, so the opened window can be asked for its
    // person.
    TTestFactories views({vkPersonData});
    TGraphView* view = OpenGraph("Kind");
    const QPoint at = Centre(BoxOf(view, "Oma"));
    // Two press and release pairs at the same point with no pause count as the double click that
    // opens the person.
    QTest::mousePress(view->PaintBox(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->PaintBox(), Qt::LeftButton, {}, at);
    QTest::mousePress(view->PaintBox(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->PaintBox(), Qt::LeftButton, {}, at);
    Settle();
    TTestView* person = ActiveTestView(Desk());
    QVERIFY(person);
    QCOMPARE(person->GetPersonId(), id_.at("Oma"));
  }

  void contextMenuFollowsTheObjectUnderTheMouse() {
    TGraphView* view = OpenGraph("Kind");
    OpenMenuAt(view, Centre(BoxOf(view, "Mutter")));
    // Over a person box the person items are enabled and the object items are not.
    for (const char* name :
         {"PersonobjektAendernItem", "PersonobjektLoeschenItem", "PersonendatenItem", "AhnengrafikItem"})
      QVERIFY2(MenuItem(view, name)->isEnabled(), name);
    for (const char* name : {"ObjektBearbeitenItem", "ObjektLoeschenItem", "HintergrundLoeschenItem"})
      QVERIFY2(!MenuItem(view, name)->isEnabled(), name);
    // On the title, a user object.
    OpenMenuAt(view, Centre(view->Doc().UserObject(0)));
    QVERIFY(MenuItem(view, "ObjektBearbeitenItem")->isEnabled());
    QVERIFY(!MenuItem(view, "PersonobjektAendernItem")->isEnabled());
    // One unit in from the left and two above the bottom edge, where no box or title stands: only
    // a new text object is offered.
    OpenMenuAt(view, QPoint(1, view->DrawingArea().height() - 2));
    for (const char* name : {"PersonobjektAendernItem", "ObjektBearbeitenItem", "VorfahrenbaumItem"})
      QVERIFY2(!MenuItem(view, name)->isEnabled(), name);
    QVERIFY(MenuItem(view, "NeuesTextobjektItem")->isEnabled());
  }

  void textObjectIsAddedEditedAndDeleted() {
    TGraphView* view = OpenGraph("Kind");
    // An empty spot near the bottom-left; the new text object is placed exactly there.
    const QPoint at(3, view->DrawingArea().height() - 30);
    OpenMenuAt(view, at);
    SetDialogRunner([](QDialog& d) {
      Child<QLineEdit>(&d, "TextEdit")->setText("Familientreffen");
      Child<QPushButton>(&d, "SpeichernBtn")->click();
      return d.result();
    });
    Choose(view, "NeuesTextobjektItem");
    // The three title lines come first, so the new object is number 3.
    QCOMPARE(view->Doc().UserObjectCount(), 4);
    auto* text = dynamic_cast<TUserObjectText*>(&view->Doc().UserObject(3));
    QVERIFY(text);
    QCOMPARE(text->Text, std::string("Familientreffen"));
    QCOMPARE(QPoint(text->Left, text->Top), at);
    QVERIFY(text->Width > 0 && text->Height > 0);
    // Arial, bold, 16 pixels: the font last chosen in this window.
    QCOMPARE(text->Font.Name, std::string("Arial"));
    QCOMPARE(text->Font.Style, int(TIniFont::Bold));
    const int firstWidth = text->Width;

    OpenMenuAt(view, Centre(*text));
    QString shown;
    // The edit dialog comes filled with the current text, which is recorded before it is replaced.
    SetDialogRunner([&shown](QDialog& d) {
      shown = Child<QLineEdit>(&d, "TextEdit")->text();
      Child<QLineEdit>(&d, "TextEdit")->setText("Familientreffen 2026 in Wil");
      Child<QPushButton>(&d, "SpeichernBtn")->click();
      return d.result();
    });
    Choose(view, "ObjektBearbeitenItem");
    QCOMPARE(shown, QStringLiteral("Familientreffen"));
    QCOMPARE(text->Text, std::string("Familientreffen 2026 in Wil"));
    // The longer text widens the object.
    QVERIFY(text->Width > firstWidth);

    OpenMenuAt(view, Centre(*text));
    Choose(view, "ObjektLoeschenItem");
    QCOMPARE(view->Doc().UserObjectCount(), 3);
  }

  void personBoxIsChangedAndDeleted() {
    TGraphView* view = OpenGraph("Kind");
    TGraphicElement& mother = BoxOf(view, "Mutter");
    const QSize size(mother.Width, mother.Height);
    OpenMenuAt(view, Centre(mother));
    int labelCursor = -1;
    SetDialogRunner([&labelCursor](QDialog& d) {
      // Read before anything is typed, while the dialog is just opened.
      labelCursor = Child<QLineEdit>(&d, "PersonLabel")->cursorPosition();
      Child<QPlainTextEdit>(&d, "PersonText")->setPlainText("Maria\nGeb. 1901");
      Child<QPushButton>(&d, "SpeichernBtn")->click();
      return d.result();
    });
    Choose(view, "PersonobjektAendernItem");
    // The person's label is shown from its start, not scrolled to its end.
    QCOMPARE(labelCursor, 0);
    QCOMPARE(mother.Lines[2], std::string("Maria"));
    QCOMPARE(mother.Lines[3], std::string("Geb. 1901"));
    for (int i = 4; i < 10; ++i) QVERIFY(mother.Lines[static_cast<std::size_t>(i)].empty());
    // The box never shrinks, and grows as far as its text needs.
    QVERIFY(mother.Width >= size.width() && mother.Height >= size.height());
    QVERIFY(mother.Width >= mother.PersonBlockWidth + 2 * view->Doc().Metrics.PadX);

    const int edges = view->Doc().EdgeCount();
    OpenMenuAt(view, Centre(BoxOf(view, "Vater")));
    Choose(view, "PersonobjektLoeschenItem");
    QVERIFY(!view->Doc().FindBox(id_.at("Vater")));
    QCOMPARE(view->Doc().BoxCount(), 4);
    // Its edges to the child and to both parents went with it.
    QCOMPARE(view->Doc().EdgeCount(), edges - 3);
    QVERIFY(view->Doc().FindBox(id_.at("Opa")));
    // Kind keeps only the edge to the mother.
    QCOMPARE(BoxOf(view, "Kind").ParentEdges.size(), std::size_t{1});
    // It still paints.
    QVERIFY(!view->PaintBox()->grab().isNull());
  }

  void drawingAreaGrowsAndShrinksByTenPercent() {
    TGraphView* view = OpenGraph("Kind");
    const QSize area = view->DrawingArea();
    MenuItem(view, "BreiteGroesserItem")->trigger();
    // Each step multiplies by 1.1 and rounds: 1000 becomes 1100, then 1210. The height step
    // multiplies by 0.9.
    QCOMPARE(view->DrawingArea().width(), int(std::lround(area.width() * 1.1)));
    MenuItem(view, "BreiteGroesserItem")->trigger();
    QCOMPARE(view->DrawingArea().width(), int(std::lround(std::lround(area.width() * 1.1) * 1.1)));
    MenuItem(view, "HoeheKleinerItem")->trigger();
    QCOMPARE(view->DrawingArea().height(), int(std::lround(area.height() * 0.9)));
    // The document's extent and the paint box follow every change of the area.
    QCOMPARE(view->Doc().Extent.Width, view->DrawingArea().width());
    QCOMPARE(view->Doc().Extent.Height, view->DrawingArea().height());
    QCOMPARE(view->PaintBox()->size(), view->DrawingArea());
  }

  void picturesBySuffixAndTheClipboard_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("SVG") << "chart.svg" << QByteArray("<?xml");
    // The picture type follows the chosen file's suffix, in any letter case, as ".PNG" shows.
    QTest::newRow("PNG") << "chart.PNG" << QByteArray("\x89PNG");
  }
  void picturesBySuffixAndTheClipboard() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    TGraphView* view = OpenGraph("Kind");
    const QString path = env_->Path(name);
    FileRequest asked;
    SetFileChooser([&](const FileRequest& r) {
      asked = r;
      return std::optional<QString>(path);
    });
    MenuItem(view, "BildSpeichernItem")->trigger();
    QCOMPARE(asked.kind, FileRequestKind::Save);
    // The name offered is the same whatever type the user then picks.
    QCOMPARE(asked.fileName, QStringLiteral("AhnenGrafik.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(start));
    if (name.endsWith(".svg")) {
      // The boxes' texts are in the drawing.
      QVERIFY(bytes.contains("Vater"));
      QVERIFY(bytes.contains("Opa"));
    } else {
      // The picture is as large as the drawing area, like the clipboard image below.
      QCOMPARE(QImage(path).size(), view->DrawingArea());
    }
    MenuItem(view, "ZwischenablageItem")->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), view->DrawingArea());
  }

  void theDrawingAreaGrowsNoFurtherThanAFileMaySayAndIsReadAgain() {
    TGraphView* view = OpenGraph("Kind");
    // 1.1^200 would be 10^8 times the chart: it stops at the file's limit.
    for (int i = 0; i < 200; ++i) MenuItem(view, "BreiteGroesserItem")->trigger();
    long long right = 0, bottom = 0;
    // ObjectReach writes the farthest right and bottom of the chart's objects into right and
    // bottom; the area is then capped at AreaSideLimit of that reach.
    ObjectReach(view->Doc(), right, bottom);
    QCOMPARE(view->DrawingArea().width(), AreaSideLimit(right));
    QCOMPARE(view->DrawingArea().width(), int(100 * right));  // a small chart: a hundred times its reach
    TGraphView* reopened = OpenGraphicFile(SaveChart(view, "breit.ovg").toStdString());
    QVERIFY(reopened);
    // The capped width is read back unchanged from the file, with no prompt.
    QCOMPARE(reopened->DrawingArea(), view->DrawingArea());
    QVERIFY(env_->prompter.asked.empty());
  }

  void aLargePictureIsMadeSmallerAndTheUserIsTold() {
    TGraphView* view = OpenGraph("Kind");
    // Grows the width until it passes kMaxPictureSide, at most 60 times.
    for (int i = 0; i < 60 && view->DrawingArea().width() <= kMaxPictureSide; ++i)
      MenuItem(view, "BreiteGroesserItem")->trigger();
    const QSize area = view->DrawingArea();
    QVERIFY(area.width() > kMaxPictureSide);
    // FitPicture gives the reduced size, and PictureReducedNote the message expected for it.
    const TPictureFit fit = FitPicture(area.width(), area.height());
    const std::string note = PictureReducedNote(fit, area.width(), area.height());
    QVERIFY(fit.reduced);
    const QString path = env_->Path("gross.png");
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(path); });
    MenuItem(view, "BildSpeichernItem")->trigger();
    QCOMPARE(QImage(path).size(), QSize(fit.width, fit.height));
    // The picture is written at the fitted size with one information message; the clipboard copy
    // is fitted and announced again, making two.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Information);
    QCOMPARE(env_->prompter.asked[0].text, note);
    MenuItem(view, "ZwischenablageItem")->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(fit.width, fit.height));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->prompter.asked[1].text, note);
  }

  void manyPagesAreAskedAboutAndTooManyRefused() {
    TGraphView* view = OpenGraph("Kind");
    // At 9999 % a tile is a few units: the small chart makes thousands of pages.
    const long long many = PagesAt(view->DrawingArea(), 9999);
    // The page count must lie above kMaxPdfPages and not above kMaxPrintPages, the range in which
    // the user is asked.
    QVERIFY2(many > kMaxPdfPages && many <= kMaxPrintPages, std::to_string(many).c_str());
    // Answering No to the confirmation means no preview.
    env_->prompter.answers = {PromptAnswer::No};
    QVERIFY(!PreviewAt(view, 9999));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Confirmation);
    QCOMPARE(env_->prompter.asked[0].text, PrintPagesQuestion(many));
    // At 100 % nothing is asked.
    QVERIFY(PreviewAt(view, 100));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});

    // Widens the chart, at most 60 times, until 9999 % would go beyond kMaxPrintPages.
    for (int i = 0; i < 60 && PagesAt(view->DrawingArea(), 9999) <= kMaxPrintPages; ++i)
      MenuItem(view, "BreiteGroesserItem")->trigger();
    const long long tooMany = PagesAt(view->DrawingArea(), 9999);
    QVERIFY(tooMany > kMaxPrintPages);
    // Beyond kMaxPrintPages nothing is asked: a warning is shown and no preview comes up.
    QVERIFY(!PreviewAt(view, 9999));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->prompter.asked[1].kind, PromptKind::Warning);
    QCOMPARE(env_->prompter.asked[1].text, PrintTooManyPagesMessage(tooMany));
  }

  void charactersOutside1252AreNotedOnceAndKept() {
    TGraphView* view = OpenGraph("Kind");
    // 漢, 字 and Ω are the three characters counted in the note below. "&#65;" is plain text and
    // must come back as typed.
    view->Doc().Box(0).Lines[2] = "Mutter 漢字 Ωmega &#65;";
    const QString path = SaveChart(view, "fremd.ovg");
    // Saving a second time adds no second note.
    SaveChart(view, "fremd.ovg");
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Information);
    QCOMPARE(env_->prompter.asked[0].text, ReferencedCharactersNote(3));
    TGraphView* reopened = OpenGraphicFile(path.toStdString());
    QVERIFY(reopened);
    QCOMPARE(reopened->Doc().Box(0).Lines[2], std::string("Mutter 漢字 Ωmega &#65;"));
  }

  void damagedFilesAreRefusedAndTheWindowCloses_data() {
    // 400 bytes of a good file give the structure message; the text that is no chart gives the
    // second message.
    QTest::addColumn<int>("keep");  // bytes of the good file kept; -1: not a graphic
    QTest::addColumn<QString>("message");
    QTest::newRow("abgeschnitten") << 400 << "Filestruktur ist nicht korrekt (";
    QTest::newRow("fremde Datei") << -1 << "ist keine Orvelin-Grafik!";
  }
  void damagedFilesAreRefusedAndTheWindowCloses() {
    QFETCH(int, keep);
    QFETCH(QString, message);
    TGraphView* view = OpenGraph("Kind");
    const QString good = SaveChart(view, "gut.ovg");
    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray bytes = keep < 0 ? QByteArray("\x09Irgendwas und noch mehr Text") : in.readAll().left(keep);
    // Makes sure the written file is not near empty, whichever case is run.
    QVERIFY(bytes.size() > 20);
    const QString bad = env_->Path("schlecht.ovg");
    QFile out(bad);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    // The chart window is closed first, so the count of 0 after the failed open shows that no
    // window was left behind.
    view->close();
    Settle();
    QCOMPARE(OpenWindows(Desk()), 0);
    QCOMPARE(OpenGraphicFile(bad.toStdString()), nullptr);
    Settle();
    QCOMPARE(OpenWindows(Desk()), 0);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Warning);
    QVERIFY2(QString::fromStdString(env_->prompter.asked[0].text).contains(message),
             env_->prompter.asked[0].text.c_str());
  }

  void tiledPrintPreviewFollowsEnlargementAndRange_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("onePage");
    // A range of 0 to 0 prints all pages; 2 to 3 prints two.
    QTest::newRow("100 %") << 100 << 0 << 0 << true;
    QTest::newRow("2000 %") << 2000 << 0 << 0 << false;
    QTest::newRow("2000 %, Seiten 2 bis 3") << 2000 << 2 << 3 << false;
  }
  void tiledPrintPreviewFollowsEnlargementAndRange() {
    QFETCH(int, percent);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, onePage);
    TGraphView* view = OpenGraph("Kind");
    int pages = -1;
    bool previewShown = false;
    QString title;
    int afterPreview = -1;
    SetDialogRunner([&](QDialog& d) -> int {
      if (auto* preview = qobject_cast<TPreview2*>(&d)) {
        previewShown = true;
        pages = preview->PageCount();
        return QDialog::Accepted;
      }
      title = d.windowTitle();
      Child<QSpinBox>(&d, "VergroesserungEdit")->setValue(percent);
      Child<QSpinBox>(&d, "VonSeiteEdit")->setValue(from);
      Child<QSpinBox>(&d, "BisSeiteEdit")->setValue(to);
      Child<QPushButton>(&d, "VorschauBtn")->click();
      // The result is taken right after "&Vorschau", before "&Abbrechen" ends the dialog.
      afterPreview = d.result();
      Child<QPushButton>(&d, "AbbrechenBtn")->click();
      return d.result();
    });
    Child<QPushButton>(view, "DruckenBtn")->click();
    QCOMPARE(title, QStringLiteral("Ahnengrafik drucken"));
    QVERIFY(previewShown);
    // The dialog stays open after the preview.
    QVERIFY(afterPreview != int(QDialog::Accepted));
    // At 100 % a quarter millimetre a unit: the small chart fits one page.
    if (onePage) {
      QCOMPARE(pages, 1);
      return;
    }
    // At 2000 % on 300 dpi: 12 dots a millimetre, a quarter of it times 20
    // is 60 dots a unit; the paper less the margins (10 mm left and right,
    // 20 mm top and bottom) divided by 60 is the tile.
    const TPageSetup paper = DeskPageSetup();
    const auto dots = [](double mm) { return int(std::lround(mm * 300 / 25.4)); };
    const int tw = int(std::lround((dots(paper.PageWidthMm()) - 2 * dots(10)) / 60.0));
    const int th = int(std::lround((dots(paper.PageHeightMm()) - 2 * dots(20)) / 60.0));
    const QSize area = view->DrawingArea();
    const int all = ((area.width() + tw - 1) / tw) * ((area.height() + th - 1) / th);
    // At least four pages, so that pages 2 and 3 both exist.
    QVERIFY(all > 3);
    QCOMPARE(pages, from > 0 ? 2 : all);
  }

  void aChartFileOfAnotherDatabaseSaysSoAndLeadsToNoPerson() {
    TTestFactories views({vkPersonData});
    const QString own = SaveChart(OpenGraph("Kind"), "eigen.ovg");
    // The same chart as another database's: another project file and title.
    TGraphicDoc other;
    other.LoadFromFile(own.toStdString());
    other.DatabaseFile = "/anderswo/familie.ovp";
    other.DatabaseTitle = "Familie Anders";
    const QString foreign = env_->Path("fremd.ovg");
    other.SaveToFile(foreign.toStdString());
    Desk().resize(1400, 1000);
    Desk().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Desk()));

    // Opened through the main menu, each in turn.
    const auto open = [&](const QString& path) {
      env_->AnswerFiles({path});
      // Opened through the main menu; the queued path answers its file request.
      const bool chosen = ChooseMenuCommand(Desk().menuBar(), "AhnengrafikDateiItem");
      Settle();
      return chosen ? qobject_cast<TGraphView*>(Desk().Views()->ActiveView()) : nullptr;
    };
    TGraphView* view = open(foreign);
    QVERIFY(view);
    const std::string note =
        "Die Ahnengrafik wurde aus der Datenbank \"Familie Anders\" (/anderswo/familie.ovp) erstellt, nicht aus der "
        "geöffneten \"Grafik\". Ihre Kästchen werden mit keiner Person dieser Datenbank verbunden.";
    QCOMPARE(Warning(), note);
    // All five boxes are shown, but no person of this database is linked to the chart, so the
    // start person is 0 and the header is empty.
    QCOMPARE(view->Doc().BoxCount(), 5);
    QCOMPARE(view->GetPersonId(), 0);
    QVERIFY(Child<QLineEdit>(view, "Vorname")->text().isEmpty());
    // Two quick clicks on a box open no person of that identifier here.
    env_->prompter.asked.clear();
    const QPoint oma = Centre(BoxOf(view, "Oma"));
    Child<QScrollArea>(view, "ScrollBox")->ensureVisible(oma.x(), oma.y());
    const QPoint at = view->PaintBox()->mapTo(&Desk(), oma);
    // The first click must reach the paint box; the second at the same place completes the double
    // click.
    QCOMPARE(ClickAt(&Desk(), at), static_cast<QWidget*>(view->PaintBox()));
    ClickAt(&Desk(), at);
    Settle();
    QVERIFY(!ActiveTestView(Desk()));
    // No person window opened, and the note shown last is the same one.
    QCOMPARE(Warning(), note);

    // The chart of the open database leads to its persons.
    env_->prompter.asked.clear();
    TGraphView* mine = open(own);
    QVERIFY(mine && mine != view);
    // The chart made from this database opens without a note and is linked to Kind.
    QVERIFY(env_->prompter.asked.empty());
    QCOMPARE(mine->GetPersonId(), id_.at("Kind"));
  }

  void besideAPersonDataViewWhileAnotherWindowDeletes() {
    TGraphView* view = OpenGraph("Kind");
    TAhnenView* father = Desk().Views()->OpenView(vkPersonData, &Desk(), id_.at("Vater"));
    Settle();
    QVERIFY(father);
    QCOMPARE(OpenWindows(Desk()), 2);
    // Another window deletes the grandfather: the chart keeps what it was built from.
    QVERIFY(AhnenDB->DeletePersonWithRelations(id_.at("Opa")));
    Settle();
    QCOMPARE(view->Doc().BoxCount(), 5);
    QVERIFY(!view->PaintBox()->grab().isNull());
    QVERIFY(QFile::exists(SaveChart(view, "nachher.ovg")));
    // The start person deleted: the header empties, the chart stays.
    QVERIFY(AhnenDB->DeletePersonWithRelations(id_.at("Kind")));
    Settle();
    QCOMPARE(OpenWindows(Desk()), 2);
    QCOMPARE(view->GetPersonId(), 0);
    QVERIFY(Child<QLineEdit>(view, "Vorname")->text().isEmpty());
    QCOMPARE(view->Doc().BoxCount(), 5);
    QCOMPARE(father->GetPersonId(), id_.at("Vater"));
    // The saved chart opens with an empty header.
    TGraphView* reopened = OpenGraphicFile(env_->Path("nachher.ovg").toStdString());
    QVERIFY(reopened);
    QVERIFY(Child<QLineEdit>(reopened, "Vorname")->text().isEmpty());
    QCOMPARE(reopened->Doc().BoxCount(), 5);
    QVERIFY(env_->prompter.asked.empty());
  }
};

QTEST_MAIN(GraphViewTest)
#include "GraphViewTest.moc"
