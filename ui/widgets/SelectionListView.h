// The view of a long person list that takes persons dropped from other
// windows: rows of one height (so a million rows lay out at once), marks
// over many rows, drags of the marked rows through its model. What is taken
// is decided by the window, through `accepts` and `dropped`; a drag from the
// list onto itself is never taken.
#pragma once

#include <QListView>

#include "ui/widgets/SelectionControls.h"

class TSelectionListView : public QListView {
  Q_OBJECT

 public:
  explicit TSelectionListView(QWidget* parent = nullptr);

  // The marked rows, ascending.
  std::vector<int> MarkedRows() const;

  TDropAccepts accepts;
  TDropped dropped;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Takes(const QMimeData* data, QObject* source) const;
};
