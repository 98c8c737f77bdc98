// The FOKO table: eleven columns per row ("Name", "Ort", "von", "bis",
// "Anz", "Bek", "Staat", "PLZ-KZ", "Ter", "MK", "MKZ"). A row is one
// surname, or one surname and place of residence while places are kept
// apart; the program fills the first six, the user the codes.
#pragma once

#include "exchange/foko/SurnameTable.h"

class TFokoTable : public TSurnameTable {
 public:
  enum Column { Name, Ort, Von, Bis, Anz, Bek, Staat, PlzKz, Ter, MK, MKZ, kColumns };

  explicit TFokoTable(bool separatePlaces = true) : separatePlaces_(separatePlaces) {}
  void SetSeparatePlaces(bool on) { separatePlaces_ = on; }

  bool AddPerson(const TPersonDetail& p) override;
  int ColumnCount() const override { return kColumns; }
  std::vector<std::string> Headers() const override;
  // The value list file of a column ("foko-bek.lst"), empty for none.
  static std::string ValueListFile(int column);

 private:
  bool separatePlaces_;
};
