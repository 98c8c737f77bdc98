// The "Vergleichen" choice of the search windows of printouts: "Ganzes
// Wort", "Wortanfang" (the default) and "Wortteil", as the core's match
// modes.
#pragma once

#include <QComboBox>

#include "core/TextHelpers.h"

class TMatchModeBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TMatchModeBox(QWidget* parent = nullptr);
  TMatchMode Mode() const { return static_cast<TMatchMode>(currentIndex()); }
};
