/*
 * Shows the graphic in a window: a TGraphicDoc built from a person or loaded from a file, drawn by
 * a paint box in a scroll area at the zoom factor, with an undo history. Box events are mapped to
 * drawing units by dividing by zoom_. A press on an object records an undo state and starts a
 * drag, moves shift the object or its tree, and release settles the box and keeps the step only if
 * the document changed. area_ holds the drawing extent, and after each change of Extent or
 * options, TakeExtent, ShowBackground and ApplyZoom bring the window up to date. NewGraphView and
 * OpenGraphicFile create the windows, and openingFile skips the options dialog while a file opens.
 */
#include "ui/graphic/GraphView.h"

#include <QApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "graphic/BoxPlacement.h"
#include "graphic/GraphBuilder.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphHitTest.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphPainter.h"
#include "graphic/GraphUndo.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "print/MappedCanvas.h"
#include "render/GraphicPicture.h"
#include "render/QtCanvas.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/graphic/GraphOptionView.h"
#include "ui/graphic/GraphPaintBox.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/PersonHeader.h"
#include "ui/widgets/QtText.h"

namespace {

// The option slot that keeps the zoom slider's position between sessions.
constexpr int kZoomSlot = 51;
// A slider position of 20 is zoom 1.0, since the zoom is position / 20.
constexpr int kSliderDefault = 20;
// Two presses on objects within this time are a double click.
constexpr qint64 kDoubleClickMs = 432;

// Restores the cursor on every exit of its scope, including exceptions.
struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The progress window of building and arranging a chart; it shows only
// when the work takes a while.
class TChartProgress : public IRunProgress {
 public:
  // With range 0..0 the dialog shows a busy bar until Progress reports a total. It appears only
  // after 500 ms.
  explicit TChartProgress(QWidget* parent)
      : dialog_(QStringLiteral("Personen einlesen und anordnen..."), QString(), 0, 0, parent) {
    dialog_.setWindowTitle(QStringLiteral("Ahnengrafik"));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(500);
  }
  void Progress(int done, int total) override {
    // The maximum is reset only when the total changes, and done is capped at total. A total of 0
    // or less shows 0.
    if (total > 0 && dialog_.maximum() != total) dialog_.setMaximum(total);
    dialog_.setValue(total > 0 ? std::min(done, total) : 0);
  }

 private:
  QProgressDialog dialog_;
};

// The chart's own colour, as its boxes and pictures have it: after an
// undone options change the window shows the colour given back too.
QColor Background(const TGraphicDoc& doc) {
  return TQtCanvas::ToQColor(static_cast<TColor>(doc.Options.backgroundColor));
}

// Beyond the drawing area: darker, so that its edge shows even where the
// chart is empty; a black background turns lighter instead.
QColor Beyond(const TGraphicDoc& doc) {
  const QColor c = Background(doc);
  return c.lightness() < 40 ? QColor(96, 96, 96) : c.darker(140);
}

// Room left around objects that made the drawing area grow.
constexpr int kAreaMargin = 20;

}  // namespace

TGraphView::TGraphView(QWidget* parent)
    : TAhnenView(parent),
      doc_(std::make_unique<TGraphicDoc>()),
      undo_(std::make_unique<TGraphUndo>()),
      measure_(std::make_unique<TGraphicMeasure>()) {
  setObjectName(QStringLiteral("GraphView"));
  setWindowTitle(QStringLiteral("Ahnengrafik"));
  SetHelpContext(this, kHelpGraphic);
  setAcceptDrops(true);
  Log("FormCreate");
  lastFont_.Name = "Arial";
  // The font style and colour of user text objects are set from these values.
  lastFont_.Size = 12;  // 16 pixels on the screen
  lastFont_.Style = TIniFont::Bold;
  lastFont_.Color = 0;

  header_ = new TPersonHeader(QStringLiteral("Ahnengrafik von"), this);

  zoomLabel_ = Named(new QLabel(QStringLiteral("Zoom 100%"), this), "ZoomLabel");
  slider_ = Named(new QSlider(Qt::Horizontal, this), "ZoomSlider");
  slider_->setRange(1, 40);
  slider_->setTickInterval(20);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setMinimumWidth(120);
  QPushButton* drucken = Button(this, "DruckenBtn", "&Drucken...");
  QPushButton* einstellungen = Button(this, "EinstellungenBtn", "&Einstellungen...");
  QPushButton* schliessen = Button(this, "SchliessenBtn", "&Schliessen");
  auto* controls = new QGridLayout;
  controls->addWidget(zoomLabel_, 0, 0);
  controls->addWidget(slider_, 1, 0);
  controls->addWidget(drucken, 0, 1);
  controls->addWidget(einstellungen, 1, 1);
  controls->addWidget(schliessen, 2, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(header_, 1);
  top->addLayout(controls);

  scroll_ = Named(new QScrollArea(this), "ScrollBox");
  scroll_->setWidgetResizable(false);
  scroll_->setFocusPolicy(Qt::StrongFocus);
  box_ = new TGraphPaintBox;
  scroll_->setWidget(box_);
  scroll_->setBackgroundRole(QPalette::Window);
  // At this point the document still has its default options; RebuildChart and OpenChartFile call
  // this again.
  ShowBackground();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 2, 2);
  layout->addLayout(top);
  layout->addWidget(scroll_, 1);

  // Mouse handlers run inside Guarded, so an exception from them is handled there and does not
  // reach the Qt event loop.
  box_->onPaint = [this](QPainter& p, const QRect& r) { Paint(p, r); };
  box_->onPress = [this](QMouseEvent* e) { Guarded([&] { MousePress(e); }); };
  box_->onMove = [this](QMouseEvent* e) { Guarded([&] { MouseMove(e); }); };
  box_->onRelease = [this](QMouseEvent* e) { Guarded([&] { MouseRelease(e); }); };

  BuildMenu();
  // The steps of undo beside the buttons, as in the context menu.
  for (const char* name : {"RueckgaengigItem", "WiederholenItem"}) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name).replace("Item", "Btn"));
    button->setDefaultAction(menu_->findChild<QAction*>(QString::fromLatin1(name)));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    controls->addWidget(button, name[0] == 'R' ? 0 : 1, 2);
  }
  for (QWidget* w : {static_cast<QWidget*>(box_), static_cast<QWidget*>(scroll_)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& at) {
      // The scroll area gives the point on its viewport: beyond the drawing
      // area it lies outside the chart, where the menu acts on nothing.
      QWidget* on = w == box_ ? w : scroll_->viewport();
      // Menu actions read lastMouse_ in drawing units. The point is mapped through the box, so it
      // may lie outside the chart.
      lastMouse_ = ToDrawingUnits(box_->mapFrom(on, at));
      UpdateMenu();
      menu_->popup(on->mapToGlobal(at));
    });
  }

  // Position p gives zoom p / 20: 1 is 5 %, 20 is 100 %, 40 is 200 %. Each step stores the
  // position and saves the options.
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    SetZoom(position / 20.0);
    if (Config) {
      Config->SetOptionInt(kZoomSlot, position);
      Guarded([] { Config->SaveOptions(); });
    }
  });
  connect(drucken, &QPushButton::clicked, this, [this] { Guarded([this] { DruckenClick(); }); });
  connect(einstellungen, &QPushButton::clicked, this, [this] { Guarded([this] { EinstellungenClick(); }); });
  connect(schliessen, &QPushButton::clicked, this, &TGraphView::SchliessenClick);

  // OnInvalidate turns the document's drawing rectangles into repaints of the box at the current
  // zoom.
  doc_->SetMapModeProc = [] {};
  doc_->OnInvalidate = [this](const TCanvasRect& r) { RepaintDrawingRect(r.left, r.top, r.right, r.bottom); };
  PrepareDocument();
  {
    // Blocked so that the initial position neither saves the options nor zooms before zoom_ is
    // reset below.
    const QSignalBlocker block(slider_);
    slider_->setValue(Config ? std::clamp(Config->GetOptionInt(kZoomSlot, kSliderDefault), 1, 40) : kSliderDefault);
  }
  // SetZoom skips ApplyZoom when the factor equals zoom_. SetZoom never passes 0 on, so this
  // forces the first application.
  zoom_ = 0;  // so that the slider's zoom applies
  SetZoom(slider_->value() / 20.0);
  resize(1000, 700);
  RestoreViewSize(this);
  // The size after RestoreViewSize. showEvent sizes the MDI sub-window to it on first show.
  wanted_ = size();
}

TGraphView::~TGraphView() = default;

// --- the person ---------------------------------------------------------------------

std::unique_ptr<TPerson> TGraphView::GetPerson() {
  // Without a database or person, callers get an empty TPerson instead of null.
  if (!AhnenDB || GetPersonId() <= 0) return std::make_unique<TPerson>();
  return AhnenDB->getPerson(GetPersonId());
}

int TGraphView::GetPersonId() const { return person_ ? person_->Id : 0; }

void TGraphView::setPerson(std::unique_ptr<TPerson> person) {
  // A null person or one with an id below 1 leaves the chart and header as they were.
  if (!person || person->Id < 1) return;
  person_ = std::move(person);
  UpdateCaption();
  ShowHeader();
  Host().ProcessMessages();
  // Another person's chart: its predecessor's steps do not apply to it.
  undo_->Clear();
  RebuildChart();
  UpdateUndoItems();
}

void TGraphView::ShowHeader() { header_->Show(person_.get()); }

void TGraphView::ShowBackground() {
  QPalette palette = scroll_->palette();
  palette.setColor(QPalette::Window, Beyond(*doc_));
  scroll_->setPalette(palette);
}

void TGraphView::PersonDeleted(int id) {
  // The chart shows what it was built from; only the header follows.
  if (!person_ || person_->Id != id) return;
  person_.reset();
  ShowHeader();
}

void TGraphView::PrepareDocument() {
  // Without a configuration the document keeps its earlier options. The measuring canvas is
  // attached either way.
  if (Config) doc_->TakeConfiguration(*Config);
  doc_->AttachCanvas(&measure_->Canvas());
}

void TGraphView::RebuildChart() {
  // Needs both a person and a database; otherwise the chart stays as it is.
  if (!person_ || !AhnenDB) return;
  TWaitCursor wait;
  // The old elements are replaced, so a pointer to one or an unfinished drag must not survive.
  current_ = nullptr;
  dragging_ = false;
  PrepareDocument();
  TChartProgress progress(this);
  // Returns false when the chart stopped early, and the note below then reports the box count
  // against MaxPersonen.
  const bool complete = BuildFromPerson(*doc_, *AhnenDB, *person_, progress);
  linked_ = true;
  Arrange(*doc_, measure_->Canvas(), progress);
  // At least 1 in each direction, so the zoomed box never has size 0.
  area_ = QSize(std::max(1, doc_->Extent.Width), std::max(1, doc_->Extent.Height));
  ShowBackground();
  ApplyZoom();
  ShowStartBox();
  if (!complete) ShowInformation(IncompleteChartMessage(doc_->BoxCount(), doc_->Options.MaxPersonen));
}

void TGraphView::ShowStartBox() {
  // A large chart opens where its start person stands, not at its corner.
  if (const TGraphicElement* root = doc_->RootElement()) {
    const TCanvasRect r = root->GetBounds();
    // Pixel centre = drawing centre × zoom: a centre of (400, 300) at zoom 0.5 scrolls to (200,
    // 150). Margins of half the viewport bring it to the middle.
    scroll_->ensureVisible(static_cast<int>((r.left + r.right) / 2 * zoom_),
                           static_cast<int>((r.top + r.bottom) / 2 * zoom_), scroll_->viewport()->width() / 2,
                           scroll_->viewport()->height() / 2);
  }
}

bool TGraphView::OpenChartFile(const std::string& fileName) {
  auto doc = std::make_unique<TGraphicDoc>();
  // The new document keeps the window's callbacks before the old one is dropped.
  doc->SetMapModeProc = doc_->SetMapModeProc;
  doc->OnInvalidate = doc_->OnInvalidate;
  doc_ = std::move(doc);
  current_ = nullptr;
  undo_->Clear();
  UpdateUndoItems();
  PrepareDocument();
  try {
    TWaitCursor wait;
    doc_->LoadFromFile(fileName);
  } catch (const EGraphicFile& e) {
    ShowWarning(e.what());
    close();
    return false;
  }
  // Without a configuration the chart counts as linked, so the warning below dereferences Config
  // only when it exists.
  linked_ = !Config || doc_->BuiltFrom(Config->ConfigFileName, Config->Titel);
  if (!linked_) {
    person_.reset();
    ShowWarning(doc_->OtherDatabaseNote(Config->Titel));
  }
  // The start person is looked up only for a linked chart; an id the database does not know leaves
  // person_ as it was.
  const int start = linked_ ? doc_->StartPersonId() : 0;
  if (start > 0 && AhnenDB) {
    std::unique_ptr<TPerson> person = AhnenDB->getPerson(start);
    if (person && person->Id > 0) {
      person_ = std::move(person);
      UpdateCaption();
    }
  }
  ShowHeader();
  area_ = QSize(std::max(1, doc_->Extent.Width), std::max(1, doc_->Extent.Height));
  ShowBackground();
  ApplyZoom();
  ShowStartBox();
  return true;
}

// --- zoom and painting ------------------------------------------------------------------

void TGraphView::SetZoom(double factor) {
  // A zero factor becomes 0.1. The label is updated even when the zoom does not change.
  if (factor == 0) factor = 0.1;
  zoomLabel_->setText(QStringLiteral("Zoom %1%").arg(std::lround(factor * 100)));
  if (factor == zoom_) return;
  zoom_ = factor;
  ApplyZoom();
}

void TGraphView::ApplyZoom() {
  // The box's size is the drawing extent times the zoom, at least 1 in each direction.
  const QSize size(static_cast<int>(area_.width() * zoom_), static_cast<int>(area_.height() * zoom_));
  QScrollBar* bars[] = {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()};
  int oldRange[2], oldPos[2];
  for (int i = 0; i < 2; ++i) {
    // The full length of a bar is maximum + pageStep. Keeping the position proportional holds the
    // same part of the chart in view: position 500 of 2000 becomes 1000 of 4000.
    oldRange[i] = bars[i]->maximum() + bars[i]->pageStep();
    oldPos[i] = bars[i]->value();
  }
  box_->resize(std::max(1, size.width()), std::max(1, size.height()));
  for (int i = 0; i < 2; ++i) {
    const int range = bars[i]->maximum() + bars[i]->pageStep();
    // long long keeps range × position from overflowing int on large charts. A bar with no
    // previous range is left alone.
    if (oldRange[i] > 0) bars[i]->setValue(static_cast<int>(static_cast<long long>(range) * oldPos[i] / oldRange[i]));
  }
  box_->update();
}

QPoint TGraphView::ToDrawingUnits(const QPoint& p) const {
  // floor keeps pixels left of or above the origin at negative drawing units instead of rounding
  // them to 0.
  return QPoint(static_cast<int>(std::floor(p.x() / zoom_)), static_cast<int>(std::floor(p.y() / zoom_)));
}

void TGraphView::Paint(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, Background(*doc_));
  TQtCanvas device(painter);
  TMappedCanvas::TMapping m;
  m.scaleX = m.scaleY = zoom_;
  TMappedCanvas canvas(device, m);
  // The pixel rectangle is turned into drawing units with one extra unit on each side. At zoom 2 a
  // left edge of 11 becomes floor(5.5) − 1 = 4. QRect's right and bottom are inclusive, hence + 1.
  const TCanvasRect clip{static_cast<int>(std::floor(rect.left() / zoom_)) - 1,
                         static_cast<int>(std::floor(rect.top() / zoom_)) - 1,
                         static_cast<int>(std::ceil((rect.right() + 1) / zoom_)) + 1,
                         static_cast<int>(std::ceil((rect.bottom() + 1) / zoom_)) + 1};
  TGraphPainter(*doc_, canvas, zoom_).Draw(clip);
  // The edge of the drawing area, where the surface ends.
  painter.setPen(QPen(Beyond(*doc_).darker(160), 1));
  painter.setBrush(Qt::NoBrush);
  // Shrunk by one pixel so that the 1-pixel frame stays inside the box.
  painter.drawRect(box_->rect().adjusted(0, 0, -1, -1));
}

void TGraphView::RepaintDrawingRect(int left, int top, int right, int bottom) {
  // Rounded outward and widened by a pixel, so partly covered pixels at any zoom are repainted.
  box_->update(
      QRect(QPoint(static_cast<int>(std::floor(left * zoom_)) - 1, static_cast<int>(std::floor(top * zoom_)) - 1),
            QPoint(static_cast<int>(std::ceil(right * zoom_)) + 1, static_cast<int>(std::ceil(bottom * zoom_)) + 1)));
}

void TGraphView::Repaint(const TGenericElement* element) {
  if (!element) return;
  const auto* box = dynamic_cast<const TGraphicElement*>(element);
  if (!box) {
    const TCanvasRect r = element->GetBounds();
    // Objects that are not person boxes get a margin of 2 drawing units.
    RepaintDrawingRect(r.left - 2, r.top - 2, r.right + 2, r.bottom + 2);
    return;
  }
  // The cluster, its edges and the boxes they lead to.
  TCanvasRect r = box->GetBounds();
  const auto add = [&r](const TGraphicElement* b) {
    if (!b) return;
    const TCanvasRect o = b->GetBounds();
    r = {std::min(r.left, o.left), std::min(r.top, o.top), std::max(r.right, o.right), std::max(r.bottom, o.bottom)};
  };
  // For a box in a cluster, the main box and all partners are covered, plus the boxes at the other
  // end of each of their edges. This way, lines and arrows to the moved box are redrawn as well.
  std::vector<const TGraphicElement*> members{box};
  if (box->Cluster) {
    members = {box->Cluster->MainBox};
    members.insert(members.end(), box->Cluster->Partners.begin(), box->Cluster->Partners.end());
  }
  for (const TGraphicElement* m : members) {
    if (!m) continue;
    add(m);
    for (const TEdge* e : m->ParentEdges) add(e->Parent);
    for (const TEdge* e : m->ChildEdges) add(e->Child);
  }
  // The margin covers padding, arrowheads and one unit of rounding.
  const int grow = doc_->Metrics.PadX + doc_->Metrics.ArrowSize + 1;
  RepaintDrawingRect(r.left - grow, r.top - grow, r.right + grow, r.bottom + grow);
}

// --- the mouse ------------------------------------------------------------------------

TGraphicElement* TGraphView::CurrentBox() const { return dynamic_cast<TGraphicElement*>(current_); }
TUserObject* TGraphView::CurrentObject() const { return dynamic_cast<TUserObject*>(current_); }

void TGraphView::MousePress(QMouseEvent* event) {
  // Only the left button acts; a press during a drag is ignored.
  if (event->button() != Qt::LeftButton) return;
  scroll_->setFocus();
  if (dragging_) return;
  const QPoint p = ToDrawingUnits(event->position().toPoint());
  lastMouse_ = p;
  // A press on empty space clears current_ and ends here.
  current_ = ObjectAt(*doc_, {p.x(), p.y()});
  if (!current_) return;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const bool doubleClick = now - lastPressMs_ < kDoubleClickMs;
  // After a double click the last press is moved back by kDoubleClickMs, so a third press cannot
  // pair with the second. Presses at 1000 and 1300 ms form a double click, and the stored time
  // becomes 868. A press at 1400 is then 532 ms later, which is not a double click.
  lastPressMs_ = doubleClick ? now - kDoubleClickMs : now;
  if (doubleClick) {
    // Editing a user object runs through Change, so it can be undone; a double click on a person
    // box opens that person's data.
    if (TUserObject* object = CurrentObject()) Change([&] { EditUserObject(object); });
    else OpenViewForBox(vkPersonData);
    return;
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  dragging_ = true;
  // Shift without Ctrl drags the whole tree below the box instead of its cluster.
  dragTree_ = (mods & Qt::ShiftModifier) && !(mods & Qt::ControlModifier);
  // Kept so that SettleDroppedBox can send the box back where it came from.
  dragFrom_ = QPoint(current_->Left, current_->Top);
  // A press that moves nothing leaves no step (see MouseRelease).
  undo_->Record(*doc_);
}

void TGraphView::MoveCurrent(const QPoint& to) {
  if (!current_) return;
  // The move is the mouse delta since the last event, not since the press.
  int dx = to.x() - lastMouse_.x(), dy = to.y() - lastMouse_.y();
  lastMouse_ = to;
  // Nothing is dragged past the edge of the drawing area, where it would
  // be cut off and out of reach.
  TGraphicElement* box = CurrentBox();
  const TCanvasRect bounds = box ? BoundsOf(dragTree_ ? box->TreeBoxes() : box->ClusterBoxes()) : current_->GetBounds();
  KeepInside(bounds, area_.width(), area_.height(), dx, dy);
  if (dx == 0 && dy == 0) return;
  if (dragTree_ && CurrentBox()) {
    // A tree move can touch much of the chart, so the whole box is repainted; a single move
    // repaints the old and the new place.
    current_->MoveTree(dx, dy);
    box_->update();
    return;
  }
  Repaint(current_);
  current_->MoveBy(dx, dy);
  Repaint(current_);
}

void TGraphView::MouseMove(QMouseEvent* event) {
  const QPoint p = ToDrawingUnits(event->position().toPoint());
  if (dragging_) {
    MoveCurrent(p);
    return;
  }
  lastMouse_ = p;
  // Hovering also changes current_, so the hand cursor and the status text follow the object under
  // the mouse.
  current_ = ObjectAt(*doc_, {p.x(), p.y()});
  box_->setCursor(current_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (const TGraphicElement* box = CurrentBox()) Host().ShowStatus(box->Label);
  else Host().ShowStatusFixed("");
}

void TGraphView::MouseRelease(QMouseEvent* event) {
  if (!dragging_) return;
  // The release point counts as a last move before the box is settled.
  MoveCurrent(ToDrawingUnits(event->position().toPoint()));
  dragging_ = false;
  SettleDroppedBox();
  // The undo step from the press is kept only if the drag or the settling changed the document.
  undo_->KeepIfChanged(*doc_);
  UpdateUndoItems();
}

void TGraphView::SettleDroppedBox() {
  TGraphicElement* box = CurrentBox();
  if (!box) return;
  const std::vector<TGraphicElement*> moved = dragTree_ ? box->TreeBoxes() : box->ClusterBoxes();
  // A shift of 0 means the box already stands clear. An empty optional means no shift clears it,
  // and the box goes back to dragFrom_.
  const std::optional<int> shift = ClearingShift(*doc_, moved, area_.width(), area_.height());
  if (shift && *shift == 0) return;
  // The shift runs along x for top-down and bottom-up charts and along y otherwise.
  const bool alongX = doc_->Settings.Orientation == goTopDown || doc_->Settings.Orientation == goBottomUp;
  int dx = 0, dy = 0;
  if (shift) {
    (alongX ? dx : dy) = *shift;
  } else {
    // No room beside its neighbours: back where it came from.
    dx = dragFrom_.x() - box->Left;
    dy = dragFrom_.y() - box->Top;
    Host().ShowStatus("Das Personenkästchen kann nicht auf ein anderes gelegt werden.");
  }
  if (dragTree_) box->MoveTree(dx, dy);
  else box->MoveBy(dx, dy);
  box_->update();
}

// --- undo ------------------------------------------------------------------------------

void TGraphView::Change(const std::function<void()>& change) {
  // The state is recorded before the change. On an exception the partial change is still kept as
  // an undo step and the exception is passed on.
  undo_->Record(*doc_);
  try {
    change();
  } catch (...) {
    undo_->KeepIfChanged(*doc_);
    UpdateUndoItems();
    throw;
  }
  undo_->KeepIfChanged(*doc_);
  UpdateUndoItems();
}

bool TGraphView::CanUndo() const { return undo_->CanUndo(); }
bool TGraphView::CanRedo() const { return undo_->CanRedo(); }

void TGraphView::Undo() {
  // Undo and redo wait while a drag is running; current_ is cleared because restored states
  // replace the elements.
  if (dragging_) return;
  current_ = nullptr;
  TWaitCursor wait;
  // Extent and background are taken over only when a step was actually undone.
  if (undo_->Undo(*doc_)) TakeExtent();
  UpdateUndoItems();
}

void TGraphView::Redo() {
  if (dragging_) return;
  current_ = nullptr;
  TWaitCursor wait;
  if (undo_->Redo(*doc_)) TakeExtent();
  UpdateUndoItems();
}

void TGraphView::TakeExtent() {
  area_ = QSize(std::max(1, doc_->Extent.Width), std::max(1, doc_->Extent.Height));
  ShowBackground();
  ApplyZoom();
}

void TGraphView::GrowAreaToObjects() {
  long long right = 0, bottom = 0;
  ObjectReach(*doc_, right, bottom);
  // The area only grows, never shrinks.
  if (right <= area_.width() && bottom <= area_.height()) return;
  const auto side = [](int now, long long reach) {
    // A side grows to reach + kAreaMargin, capped at INT_MAX: an area 800 wide with objects
    // reaching 950 becomes 970.
    return reach <= now ? now : static_cast<int>(std::min<long long>(INT_MAX, reach + kAreaMargin));
  };
  doc_->Extent.Width = side(area_.width(), right);
  doc_->Extent.Height = side(area_.height(), bottom);
  TakeExtent();
}

// --- buttons and window --------------------------------------------------------------

void TGraphView::SchliessenClick() {
  person_.reset();
  // The person is dropped before FormDeactivate and closing.
  FormDeactivate();
  close();
}

void TGraphView::resizeEvent(QResizeEvent* event) {
  TAhnenView::resizeEvent(event);
  // Positions are saved only while visible, so resizes during construction are not stored.
  if (isVisible()) SaveFormPosition(this);
}

void TGraphView::showEvent(QShowEvent* event) {
  TAhnenView::showEvent(event);
  // Everything below runs on the first show only.
  if (shown_) return;
  shown_ = true;
  // The sub-window adds its frame to the wanted size, so the view itself gets wanted_.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && wanted_.isValid())
    sub->resize(wanted_ + (sub->size() - size()));
  // The scroll bars know their ranges once the window is laid out.
  QTimer::singleShot(0, this, [this] { ShowStartBox(); });
}

void TGraphView::dragEnterEvent(QDragEnterEvent* event) {
  TViewManager* views = ViewManager();
  // A drop is accepted only when the view manager accepts its data and source.
  if (views && views->AcceptsDrop(this, event->mimeData(), qobject_cast<QWidget*>(event->source())))
    event->acceptProposedAction();
}

void TGraphView::dropEvent(QDropEvent* event) {
  TViewManager* views = ViewManager();
  if (!views) return;
  // The action is accepted before the view is made, and errors from making it stay inside Guarded.
  event->acceptProposedAction();
  Guarded([&] { views->ViewFromDragDrop(this, event->mimeData(), qobject_cast<QWidget*>(event->source())); });
}

namespace {
// While a saved chart is opened: its window needs no options first.
bool openingFile = false;
}  // namespace

TAhnenView* NewGraphView() {
  // The options dialog runs before a new window when ShowDialog is set. Its result is not checked,
  // and the window is made either way.
  if (!openingFile && Config && Config->Grafik.ShowDialog) {
    TGraphOptionView dialog(QApplication::activeWindow(), *Config);
    ExecDialog(dialog);
  }
  return new TGraphView;
}

TGraphView* OpenGraphicFile(const std::string& fileName) {
  TViewManager* views = ViewManager();
  if (!views) return nullptr;
  // The flag is cleared again on every path, including an exception from CreateView.
  openingFile = true;
  TAhnenView* made = nullptr;
  try {
    made = views->CreateView(vkGraph);
  } catch (...) {
    openingFile = false;
    throw;
  }
  openingFile = false;
  auto* view = qobject_cast<TGraphView*>(made);
  if (!view) return nullptr;
  bool opened = false;
  try {
    opened = view->OpenChartFile(fileName);
  } catch (...) {
    // A file that cannot be read leaves no window behind.
    delete views->SubWindowOf(view);
    throw;
  }
  if (!opened) {
    delete views->SubWindowOf(view);
    return nullptr;
  }
  // The view is shown only after its file has loaded.
  views->ShowView(view);
  return view;
}
