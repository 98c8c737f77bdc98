#include "ui/widgets/ControlBuilder.h"

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  return Named(new QPushButton(QString::fromUtf8(text), parent), name);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* text, bool checked, const char* hint) {
  auto* box = Named(new QCheckBox(QString::fromUtf8(text), parent), name);
  box->setChecked(checked);
  if (hint) box->setToolTip(QString::fromUtf8(hint));
  return box;
}
