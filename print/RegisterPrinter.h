// The base of the three registers: the search text for the sources of the
// events (compared in capitals as a whole word, a word start or a word
// part), the options of [DruckRegister] and the body that prints each
// entry headed by its key date in display form.
#pragma once

#include "core/TextHelpers.h"
#include "print/SearchListPrinter.h"

class TRegisterPrinter : public TSearchListPrinter {
 public:
  using TSearchListPrinter::TSearchListPrinter;
  std::string Caption() const override { return "Register drucken"; }
  static constexpr const char* kTextFileName = "ov-regis.txt";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;
  std::string ListTitle(const TPerson* person) const override { return RegisterName() + " " + searchText_; }

  void SetSearchText(const std::string& text) { searchText_ = text; }
  const std::string& SearchText() const { return searchText_; }
  // "Vergleichen": mmEqual "Ganzes Wort", mmBegins "Wortanfang" (default),
  // mmContains "Wortteil".
  void SetMatchMode(TMatchMode mode) { mode_ = mode; }
  TMatchMode MatchMode() const { return mode_; }

  // Whether a source value matches the search text.
  bool SourceMatches(const std::string& source) const;
  // A stored date as the list's key ("1850-03-12"); empty when not set.
  static std::string KeyOf(const std::string& date);

 protected:
  virtual std::string RegisterName() const = 0;
  void PrintBody() override;
  // Prints one entry in the rectangle; returns the y below it.
  virtual int PrintRegisterEntry(const TListEntry& entry, const std::string& heading, const TCanvasRect& rect);

  std::string searchText_;
  TMatchMode mode_ = mmBegins;
};
