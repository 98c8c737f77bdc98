// The page area of the print preview: one page of a job's page store drawn
// at a zoom in percent, where 100 % is the paper's true size on the screen.
// The drawn page is kept until the page, the zoom or the store changes.
#pragma once

#include <QPixmap>
#include <QWidget>

class TPageStore;

class TPreviewPage : public QWidget {
  Q_OBJECT

 public:
  TPreviewPage(const TPageStore& store, QWidget* parent = nullptr);

  void SetPage(int page);
  int Page() const { return page_; }
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  // The page's size on the screen at the zoom given.
  QSize PageSizeAt(int percent) const;
  // A page was finished or the job ended: draw anew.
  void PagesChanged();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TPageStore& store_;
  int page_ = 1;
  int zoom_ = 100;
  QPixmap drawn_;
  int drawnPage_ = 0;
};
