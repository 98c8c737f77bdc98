// Feeds arbitrary bytes to every reader of GEDCOM files: the pre-scan, the
// record reader and the import's line cursor with its text values, and
// compares the cursor's skimmed lines with the lines it reads in full. Any
// crash, sanitizer report, hang or exception other than the program's own
// errors is a finding.
#include <sstream>

#include "core/Errors.h"
#include "exchange/gedcom/GedImportLines.h"
#include "exchange/gedcom/GedcomPreScan.h"
#include "exchange/gedcom/GedcomReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TQuietHost host;
  SetHost(&host);
  const std::string bytes = Bytes(data, size);
  long problems = 0;
  const TGedProblemSink sink = [&](const TGedProblem&) { ++problems; };
  try {
    std::istringstream in(bytes);
    ScanGedcom(in, sink);
  } catch (const EOrvelin&) {
  }
  try {
    std::istringstream in(bytes);
    TGedReader reader(in, sink);
    TGedRecord record;
    while (reader.Next(record)) {
    }
  } catch (const EOrvelin&) {
  }
  // The "DOS nach ANSI" conversion takes another path through the bytes.
  for (bool dos : {false, true}) {
    try {
      std::istringstream in(bytes);
      TGedLineCursor cursor(in, sink, dos);
      while (!cursor.Current().AtEnd()) ReadTextValue(cursor);
    } catch (const EOrvelin&) {
    }
  }
  // A skimmed line, completed, is the line Advance reads.
  try {
    std::istringstream a(bytes), b(bytes);
    TGedLineCursor whole(a, {}, false), skimmed(b, {}, false);
    for (long n = 0; !whole.Current().AtEnd(); ++n) {
      whole.Advance();
      skimmed.Skim();
      const TGedEntry& w = whole.Current();
      const TGedEntry& s = skimmed.Current();
      if (s.number != w.number || s.level != w.level || s.tag != w.tag || s.AtEnd() != w.AtEnd()) __builtin_trap();
      if (n % 2) skimmed.Complete();
      skimmed.Complete();
      if (s.xref != w.xref || s.value != w.value || s.text != w.text || skimmed.Raw() != whole.Raw()) __builtin_trap();
    }
  } catch (const EOrvelin&) {
  }
  return 0;
}
