// What the GEDCOM import needs from its window besides its report
// (GedRunReport.h): the naming of unknown tags. ovtool and the tests give
// plain implementations.
#pragma once

#include <string>

#include "exchange/gedcom/GedRunReport.h"

// The dialog "Benutzerdefinierte Felder benennen".
class IGedTagNamer {
 public:
  virtual ~IGedTagNamer() = default;
  // The name the user gives the tag, shown with a sample value; empty keeps
  // the tag itself.
  virtual std::string NameTag(const std::string& tag, const std::string& sample) = 0;
};
