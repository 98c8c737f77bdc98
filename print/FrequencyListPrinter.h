// The place list and the name list: the distinct texts of the chosen
// fields of all persons (trimmed; case counts) with their frequency, sorted
// by text or by frequency (highest first, equal counts in reverse
// alphabetical order), printed as a table of N name and count columns.
// Options of [DruckAllgemeineList]: Columns(). They take no drops.
#pragma once

#include <array>

#include "print/SearchListPrinter.h"

class TFrequencyListPrinter : public TSearchListPrinter {
 public:
  using TSearchListPrinter::TSearchListPrinter;
  const TDruckListOptions& ListOptions() const override;
  static constexpr bool kTakesDrops = false;
  bool TakesDrops() const override { return kTakesDrops; }
  // The list is sorted during the search; by frequency it ends unsorted.
  bool Sorted() const override { return false; }
  std::string Search(IRunProgress& progress) override;

  // The fields the search looks at (the window's three check boxes).
  void SetFields(bool first, bool second, bool third) { fields_ = {first, second, third}; }
  const std::array<bool, 3>& Fields() const { return fields_; }
  void SetSortByFrequency(bool byFrequency) { byFrequency_ = byFrequency; }
  bool SortByFrequency() const { return byFrequency_; }

 protected:
  // The values of the chosen fields of a person, untrimmed.
  virtual void Values(const TPersonDetail& p, std::vector<const std::string*>& out) const = 0;
  virtual std::string FoundText() const = 0;
  void PrintBody() override;

  std::array<bool, 3> fields_{true, true, false};
  bool byFrequency_ = false;
};

class TPlaceListPrinter : public TFrequencyListPrinter {
 public:
  using TFrequencyListPrinter::TFrequencyListPrinter;
  std::string Caption() const override { return "Ortsnamenliste drucken"; }
  int HelpTopic() const override { return 87; }
  std::string ListTitle(const TPerson*) const override { return "Ortsliste"; }
  static constexpr const char* kTextFileName = "ov-ort.txt";
  std::string TextFileName() const override { return kTextFileName; }

 protected:
  // Bürgerort, Wohnort, and all other places (birth, baptism, death, burial).
  void Values(const TPersonDetail& p, std::vector<const std::string*>& out) const override;
  std::string FoundText() const override { return " Ortsnamen gefunden."; }
};

class TNameListPrinter : public TFrequencyListPrinter {
 public:
  using TFrequencyListPrinter::TFrequencyListPrinter;
  std::string Caption() const override { return "Namenliste drucken"; }
  int HelpTopic() const override { return 86; }
  std::string ListTitle(const TPerson*) const override { return "Namenliste"; }
  static constexpr const char* kTextFileName = "ov-name.txt";
  std::string TextFileName() const override { return kTextFileName; }

 protected:
  // Nachname, Name durch Heirat, Vorname (the whole field).
  void Values(const TPersonDetail& p, std::vector<const std::string*>& out) const override;
  std::string FoundText() const override { return " Namen gefunden."; }
};
