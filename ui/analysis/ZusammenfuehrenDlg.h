// TZusammenfuehrenDlg: "Personen zusammenführen", the two persons of a
// duplicate pair side by side, field by field, one choice per field of
// which value stays (MergeFields(): the kept person's, its empty fields
// filled from the other, at first), or "beide behalten" for a text field.
// Only fields that either person has are shown. The dialog chooses; the
// merge itself is db/PersonMerge.h.
#pragma once

#include <QDialog>
#include <vector>

#include "db/MergeFields.h"

class QRadioButton;

class TZusammenfuehrenDlg : public QDialog {
  Q_OBJECT

 public:
  TZusammenfuehrenDlg(const TPersonDetail& kept, const TPersonDetail& gone, QWidget* parent = nullptr);

  // Per field of MergeFields(): the value chosen.
  TMergeChoices Choices() const;

 private:
  // Per field of MergeFields(): the radio buttons of the other person's
  // value and of both, null for a field neither has (both: or that holds
  // one value only).
  std::vector<QRadioButton*> goneButtons_, bothButtons_;
};
