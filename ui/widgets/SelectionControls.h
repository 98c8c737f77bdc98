// Controls of the person selection window: the list of selected persons,
// which hands its marked persons to drags (as ids of the person MIME type)
// and takes persons dropped from other windows, and the start person field,
// which takes one dropped person. What is taken is decided by the window,
// through `accepts` and `dropped`; a drag from the list onto itself is
// never taken.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <functional>

class QMimeData;

using TDropAccepts = std::function<bool(const QMimeData* data, QWidget* source)>;
using TDropped = std::function<void(const QMimeData* data, QWidget* source)>;

class TSelectionListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TSelectionListBox(QWidget* parent = nullptr);
  // The id of an entry (Qt::UserRole).
  static int IdOf(const QListWidgetItem* item);

  TDropAccepts accepts;
  TDropped dropped;

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
  QStringList mimeTypes() const override;
  Qt::DropActions supportedDropActions() const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Takes(const QMimeData* data, QObject* source) const;
};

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
