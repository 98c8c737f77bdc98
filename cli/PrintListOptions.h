// The named options of "ovtool print" that stand for the controls of the
// searching print windows (the register's source text, the lists' fields
// and order, the calendar's years and event, the family book's search):
// which list takes which option, and setting it on that list's printer.
// Options of the print settings (event, anniversaries) change the running
// configuration for this run only; the project file is not written.
#pragma once

#include <string>
#include <vector>

class TListPrinter;

struct TListOption {
  const char* list;
  const char* option;  // "--suchtext"
  bool takesValue;
};

// The option of that list; nullptr when the list has no such option.
const TListOption* FindListOption(const std::string& list, const std::string& option);
// The options of a list, for the usage.
std::vector<const TListOption*> ListOptionsOf(const std::string& list);
// Sets the option; returns the German message of a value that does not fit,
// else an empty text.
std::string ApplyListOption(TListPrinter& printer, const std::string& option, const std::string& value);
