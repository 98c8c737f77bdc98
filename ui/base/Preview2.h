// TPreview2: the print preview ("Druckvorschau"), a maximised dialog over
// the pages of one print job. It may be shown while the job still adds
// pages: the page count and the buttons follow each finished page. Tool
// bar: "&Drucken", previous and next page (Page Up and Page Down while the
// focus is in the tool bar), "Seite n von m", the zoom box and
// "&Schliessen". Zoom 100 % is the paper's true size on the screen.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolBar;
class TPageStore;
class TPreviewPage;

class TPreview2 : public QDialog {
  Q_OBJECT

 public:
  // print: prints every page of the finished job; false when printing did
  // not complete. The store must outlive the preview.
  TPreview2(const TPageStore& store, std::function<bool()> print, QWidget* parent = nullptr);

  // A page was finished or the job ended.
  void PagesChanged();
  int CurrentPage() const;
  // The pages finished so far.
  int PageCount() const;
  int Zoom() const;
  void GoToPage(int page);
  void PrintClick();

  // The zoom box's items, in order.
  static const QStringList& ZoomItems();

  QToolBar* ToolBar = nullptr;
  QPushButton* DruckenBtn = nullptr;
  QPushButton* VorherigeSeiteBtn = nullptr;
  QPushButton* NaechsteSeiteBtn = nullptr;
  QLabel* SeiteLabel = nullptr;
  QComboBox* ZoomBox = nullptr;
  QPushButton* SchliessenBtn = nullptr;
  QScrollArea* Scroll = nullptr;
  TPreviewPage* PageView = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateControls();
  void ZoomChosen(int index);
  void ZoomTyped();
  void ZoomLeft();
  void SetZoom(int percent);
  void ShowZoom();
  // The zoom that fits the page's width, height or whole into the window.
  int FitZoom(bool width, bool height) const;

  const TPageStore& store_;
  std::function<bool()> print_;
  QTimer* zoomTimer_ = nullptr;
  // The fitting item last chosen, kept when the window changes size; -1 none.
  int fitItem_ = -1;
};
