// A large synthetic GEDCOM file for the import benchmark: persons with German
// names (umlauts included), all four events with qualifiers, places and
// sources, occupations, notes with CONT lines, and families over many
// generations. The same size and seed always give the same file (UTF-8).
// The rich file gives most persons sources on their events, an occupation
// and a note; its persons and families are those of the plain one.
#pragma once

#include <string>

struct TSyntheticGedcomSize {
  int persons = 100000;
  unsigned seed = 20261211;
  bool rich = false;
  // How the events cite: as today's texts (inline sources, at the odds of
  // plain or rich), by one citation of a source record on every event (page
  // and quality), or not at all. The persons and families stay the same.
  enum class Citations { InlineTexts, OnePerEvent, None } citations = Citations::InlineTexts;
};

struct TSyntheticGedcomCounts {
  int persons = 0;
  int families = 0;
  long lines = 0;
};

// Writes the file; throws EInOutError when it cannot be written.
TSyntheticGedcomCounts WriteSyntheticGedcom(const std::string& path, const TSyntheticGedcomSize& size);
