// The address list: the persons marked for correspondence (searched in the
// order of the first-name index, at most 5000, or dropped), printed as a
// table of address blocks, N a row, and written as a comma-separated file.
// Options of [DruckAllgemeineList]: Columns(), Salutation(), Phone().
#pragma once

#include "print/SearchListPrinter.h"

class TAddressListPrinter : public TSearchListPrinter {
 public:
  using TSearchListPrinter::TSearchListPrinter;
  static constexpr int kLimit = 5000;

  std::string Caption() const override { return "Adressen drucken"; }
  int HelpTopic() const override { return 85; }
  std::string ListTitle(const TPerson* person) const override;
  static constexpr const char* kTextFileName = "ov-adresse.txt";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;
  bool Sorted() const override { return false; }

  std::string Search(IRunProgress& progress) override;
  int AddPersons(const std::vector<int>& ids) override;

  // The lines of a person's address block, the empty line at the end included.
  static std::vector<std::string> AddressBlock(const TPersonDetail& p, bool salutation, bool telephone);
  // The line of the comma-separated file of a person.
  static std::string CsvRecord(const TPersonDetail& p, bool salutation, bool telephone);
  // Writes the comma-separated file of the entries, in list order.
  void WriteCsv(const std::string& path) const;

 protected:
  void PrintBody() override;
};
