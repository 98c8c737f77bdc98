// The GEDCOM 7.0 grammar of structures ("grammar.gedstruct" of the
// standard) read for the tests, and a check of written records against it:
// which tags may stand where, how often, and what their values must look like.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "exchange/gedcom/GedcomLine.h"

struct TGed7Rule {
  std::string tag;      // empty for a reference to a rule
  std::string rule;     // the rule referred to ("NOTE_STRUCTURE")
  std::string payload;  // "<Text>", "@<XREF:INDI>@", "[Y|<NULL>]", empty for none
  int min = 0;
  int max = 0;  // -1: any number
  std::vector<TGed7Rule> children;
};

class TGed7Grammar {
 public:
  // Reads the file; throws std::runtime_error when it cannot.
  explicit TGed7Grammar(const std::string& path);

  // The faults of a file's records, one a line ("Zeile 12: ..."). The
  // identifiers of the records (by kind) are taken from the records.
  std::vector<std::string> Check(const std::vector<TGedRecord>& records) const;

  // The structures a rule stands for (its references resolved).
  std::vector<TGed7Rule> Expanded(const std::string& rule) const;

 private:
  void Expand(const std::vector<TGed7Rule>& items, std::vector<TGed7Rule>& out) const;
  void CheckLine(const TGedLine& line, const TGed7Rule& rule, std::vector<std::string>& faults) const;
  void CheckChildren(const TGedLine& line, const std::vector<TGed7Rule>& allowed,
                     std::vector<std::string>& faults) const;
  void CheckPayload(const TGedLine& line, const TGed7Rule& rule, std::vector<std::string>& faults) const;

  // Each rule: its alternatives, each a list of structures at its level.
  std::map<std::string, std::vector<std::vector<TGed7Rule>>> rules_;
  mutable std::map<std::string, std::string> kinds_;  // xref -> record tag, while checking
};

// The faults of a 7.0 file's text against the standard's grammar, one a
// line; empty where the grammar is missing (the tests then check less).
std::string Ged7GrammarFaults(const std::string& sevenText);
