// The rows of a person list (the selection window's, the print windows'):
// the person ids in a vector, their captions read only for the rows the view
// shows (and kept), so that a list of a million persons fills and re-sorts
// without an item per row. Rows may also come with captions of their own
// (a print list's entries), and id 0 for an entry that is no person.
// A drag carries the persons of the marked rows, in list order.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

class TSelectionListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // The whole list anew; the view forgets its marks.
  void SetIds(std::vector<int> ids);
  // Rows with their own captions (one per id), in place of the list.
  void SetEntries(std::vector<int> ids, std::vector<QString> captions);
  // One person at the end.
  void Append(int id);
  // Persons at the end, in one change of the view.
  void Append(const std::vector<int>& ids);
  // The person changed: its rows read their captions anew when shown.
  void ForgetCaption(int id);
  // Every entry of these rows goes, in one change of the view.
  void RemoveRows(std::vector<int> rows);
  // The entry of the person goes, when it is listed.
  void RemoveId(int id);

  int IdAt(int row) const;
  const std::vector<int>& Ids() const { return ids_; }
  int Count() const { return static_cast<int>(ids_.size()); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Qt::DisplayRole: the person's list caption (read from the open
  // database the first time); Qt::UserRole: the id.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
  Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }

 private:
  std::vector<int> ids_;
  // By row; a null string is not read yet.
  mutable std::vector<QString> captions_;
};
