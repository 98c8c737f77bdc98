// TGraphView: the ancestor graphic window ("Ahnengrafik", view kind 3). It
// builds and arranges a chart for its person, or shows a chart read from a
// graphic file without touching the database, zoomable and scrollable;
// boxes move across the generation axis (with Shift: their whole subtree),
// text and picture objects are added, edited and deleted, person boxes
// changed or deleted, the background picture and the drawing area's size
// set. Every change can be undone and redone ("Rückgängig", "Wiederholen");
// nothing leaves the drawing area unseen and no box is dropped on another. The chart goes out as a graphic file, an SVG or PNG picture, the
// clipboard, or printed on tiled pages. Moving and editing change only the
// chart in memory; the chart is built again only for a new person or after
// the options dialog.
#pragma once

#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "core/ConfigRecords.h"
#include "ui/base/AhnenView.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QScrollArea;
class QSlider;
class TDruckGrafik;
class TGenericElement;
class TGraphicDoc;
class TGraphicElement;
class TGraphicMeasure;
class TGraphPaintBox;
class TGraphUndo;
class TPersonHeader;
class TUserObject;

class TGraphView : public TAhnenView {
  Q_OBJECT

 public:
  explicit TGraphView(QWidget* parent = nullptr);
  ~TGraphView() override;

  std::unique_ptr<TPerson> GetPerson() override;
  // A person without an identifier is refused; otherwise the chart is built.
  void setPerson(std::unique_ptr<TPerson> person) override;
  int GetPersonId() const override;
  // The chart keeps its texts; the header forgets a deleted start person.
  void PersonDeleted(int id) override;

  void RebuildChart();
  // Reads a graphic file; false (after the warning, the window closing)
  // when the file is refused.
  bool OpenChartFile(const std::string& fileName);

  void SetZoom(double factor);
  double Zoom() const { return zoom_; }
  // Width and height of the drawing area in drawing units.
  QSize DrawingArea() const { return area_; }
  // A point of the paint surface in drawing units.
  QPoint ToDrawingUnits(const QPoint& surfacePoint) const;

  TGraphicDoc& Doc() { return *doc_; }
  TGraphPaintBox* PaintBox() const { return box_; }
  QMenu* ContextMenu() const { return menu_; }
  QSlider* ZoomSlider() const { return slider_; }

  // The context menu's commands, at the last mouse position.
  void NewTextObject();
  void NewPictureObject();
  void EditObject();
  void DeleteObject();
  void DeleteBackground();
  void ChangePersonBox();
  void DeletePersonBox();
  void OpenViewForBox(int kind);
  void SaveChartFile();
  void CopyToClipboard();
  void SavePicture();
  // Multiplies the drawing area's width and height, rounded.
  void ScaleDrawingArea(double width, double height);
  // The chart as it was before the last change, and that change again.
  void Undo() override;
  void Redo() override;
  bool CanUndo() const override;
  bool CanRedo() const override;

  void DruckenClick();
  void EinstellungenClick();
  void SchliessenClick();
  // Prints the chart over tiled pages (preview: into the preview window).
  void PrintChart(TDruckGrafik& dialog, bool preview);

 protected:
  QString CaptionPrefix() const override { return QStringLiteral("Ahnengrafik: "); }
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenu();
  void UpdateMenu();
  void ShowHeader();
  // The project's background colour on the chart, a darker one beyond it.
  void ShowBackground();
  void ApplyZoom();
  // Scrolls the start person's box into the middle of the view.
  void ShowStartBox();
  void Paint(QPainter& painter, const QRect& rect);
  void MousePress(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);
  void MouseRelease(QMouseEvent* event);
  void MoveCurrent(const QPoint& to);
  // Repaints the area of an element in drawing units (with its edges for a
  // person box).
  void Repaint(const TGenericElement* element);
  void RepaintDrawingRect(int left, int top, int right, int bottom);
  TGraphicElement* CurrentBox() const;
  TUserObject* CurrentObject() const;
  void EditUserObject(TUserObject* object);
  // Runs a change of the chart as one step of undo (none when nothing changed).
  void Change(const std::function<void()>& change);
  void UpdateUndoItems();
  // The drawing area as the document says it, shown again.
  void TakeExtent();
  // Makes the drawing area large enough for every object, so none is cut off.
  void GrowAreaToObjects();
  // At the end of a drag: a person box that landed on another is put
  // beside it, or goes back where it came from.
  void SettleDroppedBox();
  // The options, settings and canvas the document needs before it builds or reads.
  void PrepareDocument();

  std::unique_ptr<TGraphicDoc> doc_;
  std::unique_ptr<TGraphUndo> undo_;
  std::unique_ptr<TGraphicMeasure> measure_;
  double zoom_ = 1;
  QSize area_{3000, 3000};
  QScrollArea* scroll_ = nullptr;
  TGraphPaintBox* box_ = nullptr;
  QSlider* slider_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QMenu* menu_ = nullptr;
  TPersonHeader* header_ = nullptr;

  TGenericElement* current_ = nullptr;
  QPoint lastMouse_;  // drawing units
  bool dragging_ = false;
  bool dragTree_ = false;
  QPoint dragFrom_;  // where the dragged object's corner stood at the press
  qint64 lastPressMs_ = -1000000;
  TIniFont lastFont_;
  bool printing_ = false;
  bool referencesNoted_ = false;
  // The chart's boxes name persons of the open database (a chart file of
  // another database shows, but leads to no person).
  bool linked_ = true;  // the note on characters outside 1252 was shown
  bool shown_ = false;
  QSize wanted_;
};

// The window of "Ahnengrafik&datei...": a new graphic window reading the
// file; nullptr when the file was refused.
TGraphView* OpenGraphicFile(const std::string& fileName);
// A graphic window for the view manager, after the options dialog when the
// project's ShowDialog asks for it (not for a saved chart being opened).
TAhnenView* NewGraphView();
