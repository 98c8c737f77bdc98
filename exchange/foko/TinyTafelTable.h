// The Tiny Tafel table: seven columns per surname ("Name", "Soundex", "von",
// "bis", "Ort (von)", "Ort (bis)", "Anzahl"). Only birth and baptism give
// years; each year brings the place of its event along.
#pragma once

#include "exchange/foko/SurnameTable.h"

class TTinyTafelTable : public TSurnameTable {
 public:
  enum Column { Name, SoundexCode, Von, Bis, OrtVon, OrtBis, Anzahl, kColumns };

  bool AddPerson(const TPersonDetail& p) override;
  int ColumnCount() const override { return kColumns; }
  std::vector<std::string> Headers() const override;
};
