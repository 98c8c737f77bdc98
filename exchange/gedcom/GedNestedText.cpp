#include "exchange/gedcom/GedNestedText.h"

#include "core/TextHelpers.h"
#include "exchange/gedcom/GedImportRun.h"

namespace {

bool Below(const TGedImportRun& run, int level) { return !run.Cur().AtEnd() && run.Cur().level > level; }

// An address is one line: its own lines and its parts joined.
std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += ", ";
  }
  return out;
}

// What a line below says, introduced by its name.
std::string Labelled(const std::string& tag, const std::string& text) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"DATE", "Datum"}, {"PLAC", "Ort"},      {"TEXT", "Text:"},    {"NOTE", "Notiz:"}, {"SOUR", "Quelle"},
      {"QUAY", "Qualität"}, {"OBJE", "Medium"}, {"ADDR", "Adresse"}, {"AGE", "Alter"},   {"TYPE", "Art"},
  };
  for (const auto& [t, name] : kNames)
    if (tag == t) return JoinBlank(name, text);
  return JoinBlank(tag, text);
}

std::string ObjectText(TGedImportRun& run, const std::string& value) {
  std::string text;
  if (const auto* files = run.Object(value)) {
    for (const TGedMediaRef& f : *files)
      text = JoinComma(text, f.title.empty() ? f.file : f.file.empty() ? f.title : f.title + " (" + f.file + ")");
    return text;
  }
  return value;
}

}  // namespace

std::string ReadBelow(TGedImportRun& run, int level) {
  std::string text;
  while (Below(run, level)) {
    const std::string tag = run.Cur().tag;
    const std::string nested = ReadNestedText(run);
    // A citation's page and the parts of an address speak for themselves.
    const bool plain = tag == "PAGE" || tag == "DATA" || tag == "ADR1" || tag == "ADR2" || tag == "ADR3" ||
                       tag == "CITY" || tag == "STAE" || tag == "POST" || tag == "CTRY";
    text = JoinComma(text, plain ? nested : Labelled(tag, nested));
  }
  return text;
}

std::string ReadNestedText(TGedImportRun& run) {
  const TGedEntry& e = run.Cur();
  const int level = e.level;
  const std::string tag = e.tag;
  const std::string value = ReadTextValue(run.in);
  std::string own = value;
  if (tag == "SOUR") own = run.SourceText(value);
  else if (tag == "NOTE") own = run.NoteText(value);
  else if (tag == "OBJE" && !value.empty() && value.front() == '@') own = ObjectText(run, value);
  else if (tag == "ADDR") own = OneLine(value);
  return JoinComma(own, ReadBelow(run, level));
}

std::vector<TGedFactPart> ReadFactParts(TGedImportRun& run, int level) {
  std::vector<TGedFactPart> parts;
  while (Below(run, level)) {
    std::string tag = run.Cur().tag;
    parts.push_back({std::move(tag), ReadNestedText(run)});
  }
  return parts;
}
