/*
 * Support for the GEDCOM exchange tests. It finds the test corpora from environment variables or
 * from paths relative to the compile-time ORVELIN_SOURCE_DIR, and reads test bytes into records
 * while TProblems collects the reader's reports. Records can be dumped as indented text, UTF-8
 * converted to UTF-16 bytes, and files written into a temporary directory that is deleted with its
 * owner.
 */
#include "tests/exchange/gedcom/ExchangeTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/Utf8.h"
#include "exchange/gedcom/GedcomReader.h"

std::string CorpusDir() {
  // A work tree elsewhere than beside the corpus names it.
  if (const char* dir = std::getenv("ORVELIN_GEDCOM_CORPUS"); dir && *dir) return dir;
  // String-literal concatenation, so ORVELIN_SOURCE_DIR must expand to a string literal.
  return ORVELIN_SOURCE_DIR "/../shared/gedcom";
}

std::vector<std::string> CorpusFiles() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  // std::filesystem throws if CorpusDir() does not exist, so callers check is_directory first.
  for (const auto& e : fs::recursive_directory_iterator(CorpusDir())) {
    std::string ext = e.path().extension().string();
    // The extension is lowered so ".GED" and ".Ged" match too; the unsigned char parameter keeps
    // std::tolower defined for bytes above 0x7F.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".ged") files.push_back(fs::relative(e.path(), CorpusDir()).string());
  }
  // Directory iteration order is unspecified; sorting gives the same test order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

std::string Gedcom7Dir() {
  if (const char* dir = std::getenv("ORVELIN_GEDCOM7_DIR"); dir && *dir) return dir;
  return ORVELIN_SOURCE_DIR "/../shared/gedcom7";
}

std::vector<std::string> SampleAndGedcom7Files() {
  namespace fs = std::filesystem;
  // The sample comes first whether or not it exists. Unlike CorpusFiles, only the top level of
  // Gedcom7Dir() is scanned, and the extension match is case-sensitive.
  std::vector<std::string> files = {ORVELIN_SOURCE_DIR "/sample/Beispiel.ged"};
  if (fs::is_directory(Gedcom7Dir()))
    for (const auto& e : fs::directory_iterator(Gedcom7Dir()))
      if (e.path().extension() == ".ged") files.push_back(e.path().string());
  return files;
}

bool TProblems::Has(const std::string& part) const {
  for (const TGedProblem& p : list)
    if (p.text.find(part) != std::string::npos) return true;
  return false;
}

std::string TProblems::All() const {
  std::string s;
  for (const TGedProblem& p : list) s += p.text + "\n";
  return s;
}

std::vector<TGedRecord> ReadAll(const std::string& bytes, TProblems& problems) {
  std::istringstream in(bytes);
  TGedReader reader(in, problems.Sink());
  std::vector<TGedRecord> records;
  TGedRecord r;
  while (reader.Next(r)) records.push_back(std::move(r));
  return records;
}

namespace {
void DumpLine(const TGedLine& l, std::string& out) {
  // Two spaces per level before the level number, e.g. a level-2 line starts "    2".
  out += std::string(static_cast<std::size_t>(l.level) * 2, ' ') + std::to_string(l.level);
  if (!l.xref.empty()) out += " " + l.xref;
  out += " " + l.tag;
  if (!l.value.empty()) {
    out += " ";
    // Line breaks in a value are written as the two characters backslash and n, so a value always
    // stays on one dumped line.
    for (char c : l.value) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  out += "\n";
  // Children follow their parent depth-first, so the dump mirrors the file's line order.
  for (const TGedLine& c : l.children) DumpLine(c, out);
}
}  // namespace

std::string Dump(const std::vector<TGedRecord>& records) {
  std::string out;
  for (const TGedRecord& r : records) DumpLine(r, out);
  return out;
}

std::string Utf16(const std::string& s, bool le, bool bom) {
  std::string out;
  // Writes one 16-bit unit as two bytes in the requested order; with le, 0xFEFF gives the bytes FF
  // FE.
  auto unit = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += le ? lo : hi;
    out += le ? hi : lo;
  };
  if (bom) unit(0xFEFF);
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t cp = utf8::Next(s, pos);
    // Code points above the BMP become a surrogate pair. U+1F600 gives 0xF600 after subtracting
    // 0x10000; the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 =
    // 0xDE00.
    if (cp >= 0x10000) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

TScratchDir::TScratchDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "orvelin-ged-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in the buffer in place and creates the directory, so
  // templ afterwards holds the real name.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  // The trailing slash lets File() append a bare name.
  path_ = templ + "/";
}

TScratchDir::~TScratchDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ec);
}

void TScratchDir::Write(const std::string& name, const std::string& bytes) const {
  // Binary mode writes the bytes unchanged, with no newline translation.
  std::ofstream out(File(name), std::ios::binary);
  out << bytes;
}
