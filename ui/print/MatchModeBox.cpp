#include "ui/print/MatchModeBox.h"

TMatchModeBox::TMatchModeBox(QWidget* parent) : QComboBox(parent) {
  // in the order of TMatchMode
  addItems({QStringLiteral("Ganzes Wort"), QStringLiteral("Wortanfang"), QStringLiteral("Wortteil")});
  setCurrentIndex(mmBegins);
}
