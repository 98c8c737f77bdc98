#include "ui/widgets/SelectionListModel.h"

#include <QMimeData>
#include <algorithm>

#include "db/AhnenDB.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

void TSelectionListModel::SetIds(std::vector<int> ids) {
  beginResetModel();
  ids_ = std::move(ids);
  captions_.assign(ids_.size(), QString());
  endResetModel();
}

void TSelectionListModel::SetEntries(std::vector<int> ids, std::vector<QString> captions) {
  captions.resize(ids.size());
  beginResetModel();
  ids_ = std::move(ids);
  captions_ = std::move(captions);
  endResetModel();
}

void TSelectionListModel::Append(const std::vector<int>& ids) {
  if (ids.empty()) return;
  const int row = Count();
  beginInsertRows(QModelIndex(), row, row + static_cast<int>(ids.size()) - 1);
  ids_.insert(ids_.end(), ids.begin(), ids.end());
  captions_.resize(ids_.size());
  endInsertRows();
}

void TSelectionListModel::ForgetCaption(int id) {
  for (int row = 0; row < Count(); ++row) {
    if (ids_[static_cast<std::size_t>(row)] != id) continue;
    captions_[static_cast<std::size_t>(row)] = QString();
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
  }
}

void TSelectionListModel::Append(int id) {
  const int row = Count();
  beginInsertRows(QModelIndex(), row, row);
  ids_.push_back(id);
  captions_.emplace_back();
  endInsertRows();
}

void TSelectionListModel::RemoveRows(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= Count(); }), rows.end());
  if (rows.empty()) return;
  if (rows.size() == 1) {
    beginRemoveRows(QModelIndex(), rows.front(), rows.front());
    ids_.erase(ids_.begin() + rows.front());
    captions_.erase(captions_.begin() + rows.front());
    endRemoveRows();
    return;
  }
  // Many rows at once: one pass over the vectors and one reset of the view,
  // not a removal per row that moves the rest each time.
  beginResetModel();
  std::size_t next = 0, kept = 0;
  for (std::size_t row = 0; row < ids_.size(); ++row) {
    if (next < rows.size() && static_cast<std::size_t>(rows[next]) == row) {
      ++next;
      continue;
    }
    ids_[kept] = ids_[row];
    captions_[kept] = std::move(captions_[row]);
    ++kept;
  }
  ids_.resize(kept);
  captions_.resize(kept);
  endResetModel();
}

void TSelectionListModel::RemoveId(int id) {
  std::vector<int> rows;
  for (int row = 0; row < Count(); ++row)
    if (ids_[static_cast<std::size_t>(row)] == id) rows.push_back(row);
  RemoveRows(std::move(rows));
}

int TSelectionListModel::IdAt(int row) const {
  return row >= 0 && row < Count() ? ids_[static_cast<std::size_t>(row)] : 0;
}

int TSelectionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TSelectionListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (role == Qt::UserRole) return ids_[row];
  if (role != Qt::DisplayRole) return {};
  QString& caption = captions_[row];
  if (caption.isNull() && AhnenDB) {
    const auto person = AhnenDB->getPerson(ids_[row]);
    caption = person->Id > 0 ? ToQ(person->listText()) : QStringLiteral("");
  }
  return caption;
}

Qt::ItemFlags TSelectionListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TSelectionListModel::mimeTypes() const { return {QString::fromLatin1(kPersonMimeType)}; }

QMimeData* TSelectionListModel::mimeData(const QModelIndexList& indexes) const {
  // In list order, as the marked persons are handed out.
  std::vector<int> rows;
  for (const QModelIndex& i : indexes)
    if (i.isValid()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<int> ids;
  for (int row : rows) ids.push_back(IdAt(row));
  return ids.empty() ? nullptr : PersonMime(ids).release();
}
