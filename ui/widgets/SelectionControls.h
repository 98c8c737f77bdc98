// The start person field of the person selection window, which takes one
// dropped person; what is taken is decided by the window, through `accepts`
// and `dropped` (the callbacks the person lists' views take as well).
#pragma once

#include <QLineEdit>
#include <functional>

class QMimeData;

using TDropAccepts = std::function<bool(const QMimeData* data, QWidget* source)>;
using TDropped = std::function<void(const QMimeData* data, QWidget* source)>;

class TStartPersonEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TStartPersonEdit(QWidget* parent = nullptr);

  TDropAccepts accepts;
  TDropped dropped;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};
