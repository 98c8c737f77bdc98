#include "ui/widgets/ControlBuilder.h"

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  return Named(new QPushButton(QString::fromUtf8(text), parent), name);
}
