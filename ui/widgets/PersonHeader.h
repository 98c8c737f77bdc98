// The box above a tree or chart that names its person: first name, surname,
// dates with their qualifiers, id and place, read-only.
#pragma once

#include <QGroupBox>

class QLineEdit;
class TPerson;

class TPersonHeader : public QGroupBox {
 public:
  TPersonHeader(const QString& caption, QWidget* parent);
  // The person's fields, each shown from its start; null empties them.
  void Show(const TPerson* person);

 private:
  QLineEdit *vorname_, *nachname_, *geburt_, *tod_, *wohnort_, *id_;
};
