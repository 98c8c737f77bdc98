// The result tree of the duplicate search: a pair node (score and reasons)
// over its two person nodes, each carrying its person id (Qt::UserRole).
// Dragging hands out the chosen persons as person ids: a person node its
// person, a pair node both. It takes no drops.
#pragma once

#include <QTreeWidget>
#include <vector>

class TDuplikatTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TDuplikatTree(QWidget* parent = nullptr);
  // The person of a person node, 0 for a pair node or none.
  static int IdOf(const QTreeWidgetItem* item);
  // The persons of items in tree order, each once: a pair node gives both.
  std::vector<int> PersonsOf(const QList<QTreeWidgetItem*>& items) const;

 protected:
  QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
  QStringList mimeTypes() const override;
};
