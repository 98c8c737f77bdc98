// TVorfahrenView: the ancestor tree: the parents of the root, father before
// mother, and theirs, up to "MaxBaumGenerationen" generations (view kind
// vkVorfahren, and vkVorfahren2).
#pragma once

#include "ui/trees/AhnenTreeView.h"

class TVorfahrenView : public TAhnenTreeView {
  Q_OBJECT

 public:
  explicit TVorfahrenView(QWidget* parent = nullptr);

  void AddBranch(const TPerson& person, QTreeWidgetItem* node) override;
  void ShowCount() override;

 protected:
  QString CaptionPrefix() const override { return QStringLiteral("Vorfahren: "); }
};
