// TNachfahrenView: the descendant tree: the children of the root by birth
// or baptism, and theirs, up to "MaxBaumGenerationen" generations (view
// kind vkNachfahren).
#pragma once

#include "ui/trees/AhnenTreeView.h"

class TNachfahrenView : public TAhnenTreeView {
  Q_OBJECT

 public:
  explicit TNachfahrenView(QWidget* parent = nullptr);

  void AddBranch(const TPerson& person, QTreeWidgetItem* node) override;
  void ShowCount() override;

 protected:
  QString CaptionPrefix() const override { return QStringLiteral("Nachkommen: "); }
};
