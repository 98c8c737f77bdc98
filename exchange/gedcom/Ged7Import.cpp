#include "exchange/gedcom/Ged7Import.h"

#include <cstdio>
#include <fstream>

#include "core/ByteScan.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "exchange/gedcom/Ged7Dates.h"
#include "exchange/gedcom/Ged7Export.h"
#include "exchange/gedcom/Ged7Files.h"
#include "exchange/gedcom/Ged7Reader.h"
#include "exchange/gedcom/Ged7Roles.h"
#include "exchange/gedcom/GedcomReader.h"

namespace {

// 7.0 tags are upper case, and so are those the export writes: compared as they are.
inline bool Is7(const TGedLine& line, std::string_view tag) { return line.tag == tag; }

// "@I1@" as written: a pointer, not a text ("@@..." is a text's escape).
bool IsPointer(const std::string& raw) {
  return raw.size() >= 3 && raw.front() == '@' && raw.back() == '@' && raw[1] != '@' && raw[1] != '#' &&
         raw.find('@', 1) == raw.size() - 1;
}

// The text of a 7.0 value (only a leading "@@" stands for one at sign) as
// a 5.5 value, where every at sign of a text is doubled.
std::string Text55(const std::string& raw) {
  std::string_view text = raw;
  if (text.rfind("@@", 0) == 0) text.remove_prefix(1);
  if (text.find('@') == std::string_view::npos) return std::string(text);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    out += c;
    if (c == '@') out += '@';
    // Each continuation line is a line of its own, its leading "@@" one at sign.
    if (c == '\n' && text.compare(i + 1, 2, "@@") == 0) ++i;
  }
  return out;
}

// The plain text of an HTML note: tags gone, line breaks kept, the usual
// entities read.
std::string HtmlText(const std::string& html) {
  std::string out;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      if (end == std::string::npos) break;
      const std::string tag = AnsiLowerCase(std::string_view(html).substr(i + 1, end - i - 1));
      if (tag.rfind("br", 0) == 0 || tag == "p" || tag == "/p" || tag.rfind("p ", 0) == 0) {
        if (!out.empty() && out.back() != '\n') out += '\n';
      }
      i = end;
    } else if (c == '&') {
      static const std::pair<const char*, const char*> kEntities[] = {
          {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"},
          {"&nbsp;", " "}};
      bool found = false;
      for (const auto& [entity, text] : kEntities) {
        if (html.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
          out += text;
          i += std::char_traits<char>::length(entity) - 1;
          found = true;
          break;
        }
      }
      if (!found) out += c;
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

const char* NameTypeWord(const std::string& type) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {"AKA", "auch genannt"}, {"BIRTH", "Geburtsname"}, {"IMMIGRANT", "Einwanderername"}, {"MAIDEN", "Mädchenname"},
      {"MARRIED", "Ehename"},  {"PROFESSIONAL", "Berufsname"}};
  for (const auto& [tag, word] : kTypes)
    if (type == tag) return word;
  return nullptr;
}

const char* VoidLabel(const std::string& tag) {
  if (tag == "HUSB") return "Partner";
  if (tag == "WIFE") return "Partnerin";
  if (tag == "CHIL") return "Kind";
  if (tag == "ASSO") return "Beziehung";
  if (tag == "ALIA") return "Alias";
  return nullptr;
}

TGedLine* ChildOf(TGedLine& line, std::string_view tag) {
  for (TGedLine& c : line.children)
    if (Is7(c, tag)) return &c;
  return nullptr;
}

void Drop(TGedLine& line, std::string_view tag) {
  auto& c = line.children;
  for (auto it = c.begin(); it != c.end();)
    it = Is7(*it, tag) ? c.erase(it) : it + 1;
}

bool IsAddressOnly(const TGedLine& line) {
  if (!Is7(line, "RESI") || line.children.empty()) return false;
  for (const TGedLine& c : line.children)
    if (!Is7(c, "ADDR") && !Is7(c, "PHON")) return false;
  return true;
}

// The export's own extensions, which the 5.5 import reads into their fields.
bool IsOwnExtension(const std::string& definition) {
  for (const TGed7Extension& e : Ged7Extensions())
    if (definition.rfind(std::string(e.tag) + " ", 0) == 0) return true;
  return false;
}

TGedLine Made(std::string tag, std::string value, long at) {
  TGedLine line;
  line.tag = std::move(tag);
  line.value = std::move(value);
  line.line = at;
  return line;
}

class TConverter {
 public:
  TConverter(std::ostream& out, const TGed7FileMap& fileMap, TGed7Reading& reading)
      : out_(out), fileMap_(fileMap), reading_(reading) {}

  void Record(TGedRecord& record) {
    if (Is7(record, "HEAD")) Header(record);
    else {
      if (Is7(record, "TRLR")) reading_.trailer = true;
      if (Is7(record, "SNOTE")) record.tag = "NOTE";
      MapValue(record);
      if (Is7(record, "NOTE")) FoldNote(record);
      Written(0, record.tag, record.value, record.xref, record.line);
      MapChildren(record, 1);
    }
    // The lines go out as the records come, so that memory does not grow
    // with the file; a buffer of some size keeps the writes few.
    if (text_.size() >= kFlushAt) Flush();
  }

  void Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  void Message(long line, const std::string& text) {
    reading_.messages.push_back("Zeile " + std::to_string(line) + " (GEDCOM 7): " + text);
  }

  void Header(TGedRecord& head) {
    if (const TGedLine* gedc = head.Child("GEDC")) reading_.version = gedc->ChildValue("VERS");
    ownExport_ = head.ChildValue("SOUR") == kGedExportSource;
    if (const TGedLine* schma = head.Child("SCHMA"))
      for (const TGedLine& tag : schma->children)
        if (Is7(tag, "TAG") && !IsOwnExtension(tag.value))
          reading_.messages.push_back("Erweiterung " + tag.value +
                                      " (GEDCOM 7): ihre Zeilen werden als Einträge unter ihrem Tag gelesen");
    Written(0, "HEAD", "", "", head.line);
    for (TGedLine& c : head.children) {
      if (Is7(c, "GEDC") || Is7(c, "SCHMA") || Is7(c, "CHAR")) continue;
      MapValue(c);
      Written(1, c.tag, c.value, c.xref, c.line);
      MapChildren(c, 2);
    }
    Written(1, "GEDC", "", "", 0);
    // The version as the file gives it, for the page "Datei-Info".
    Written(2, "VERS", reading_.version, "", 0);
    Written(2, "FORM", "LINEAGE-LINKED", "", 0);
    Written(1, "CHAR", "UTF-8", "", 0);
  }

  // A line written, its CONT lines included, remembered as the original's.
  void Written(int level, std::string_view tag, std::string_view value, std::string_view xref, long original) {
    // The lines as TGedWriter writes them in UTF-8 without a length limit
    // ("0 HEAD " with its blank, CR LF, a line break of the value as a CONT
    // line), straight into the one buffer: none of its character sets or
    // limits is needed here.
    Physical(level, xref, tag, value.substr(0, bytescan::FindLineEnd(value)));
    for (std::size_t at = bytescan::FindLineEnd(value); at != std::string_view::npos;) {
      at += value[at] == '\r' && at + 1 < value.size() && value[at + 1] == '\n' ? 2 : 1;
      const std::size_t end = bytescan::FindLineEnd(value, at);
      Physical(level + 1, {}, "CONT", value.substr(at, end == std::string_view::npos ? end : end - at));
      at = end;
    }
    reading_.lines.Extend(lines_, original);
  }

  void Physical(int level, std::string_view xref, std::string_view tag, std::string_view value) {
    if (level < 10) text_ += static_cast<char>('0' + level);
    else text_ += std::to_string(level);
    text_ += ' ';
    if (!xref.empty()) {
      text_.append(xref);
      text_ += ' ';
    }
    text_.append(tag);
    text_ += ' ';
    text_.append(value);
    text_ += "\r\n";
    ++lines_;
  }

  // The value as 5.5 holds it: pointers as they are, texts escaped.
  static void MapValue(TGedLine& line) {
    // Most values hold no at sign and stay as they are, without a copy.
    if (line.value.find('@') == std::string::npos || IsPointer(line.value)) return;
    line.value = Text55(line.value);
  }

  // A note's MIME, LANG and translations folded into its text.
  void FoldNote(TGedLine& note) {
    const bool html = AnsiLowerCase(note.ChildValue("MIME")) == "text/html";
    if (html) note.value = HtmlText(note.value);
    for (TGedLine& c : note.children) {
      if (!Is7(c, "TRAN")) continue;
      MapValue(c);
      const std::string lang = c.ChildValue("LANG");
      const bool tranHtml = AnsiLowerCase(c.ChildValue("MIME")) == "text/html" || (html && !c.Child("MIME"));
      note.value += std::string(note.value.empty() ? "" : "\n") + "Übersetzung" + (lang.empty() ? "" : " (" + lang + ")") +
                    ": " + (tranHtml ? HtmlText(c.value) : c.value);
    }
    Drop(note, "MIME");
    Drop(note, "LANG");
    Drop(note, "TRAN");
  }

  // The lines below parent, mapped and written as they come: no tree of
  // the 5.5 lines is built.
  void MapChildren(TGedLine& parent, int level) {
    const bool hasDate = parent.Child("DATE") != nullptr;
    int names = 0;
    const bool person = parent.level == 0 && Is7(parent, "INDI");
    for (TGedLine& c : parent.children) {
      if (Is7(c, "NAME") && person && ++names > 1) NameType(c);
      else if (Is7(c, "NAME") && person) FirstNameType(c);
      // The word the export gives an attribute the database holds without
      // a value: empty again.
      if (ownExport_ && level == 1 && c.value == kGed7NoValue && !c.children.empty() && Ged7ValueRequired(c.tag))
        c.value.clear();
      if (person && IsAddressOnly(c)) {
        // A residence that only gives address and telephone is the
        // person's address, as 5.5 writes it.
        for (TGedLine& a : c.children) Map(a, c, false, level);
        continue;
      }
      Map(c, parent, hasDate, level);
    }
  }

  // The first name's kind with its phrase as one value, as a 5.5 file
  // writes it: "OTHER" is what its phrase says, another kind keeps the
  // phrase in brackets, "AKA (Schwester Maria)"; the export splits them again.
  static void FirstNameType(TGedLine& name) {
    TGedLine* type = ChildOf(name, "TYPE");
    if (!type) return;
    const TGedLine* phrase = type->Child("PHRASE");
    if (!phrase) return;
    if (!phrase->value.empty())
      type->value = type->value == "OTHER" ? phrase->value : type->value + " (" + phrase->value + ")";
    Drop(*type, "PHRASE");
  }

  void NameType(TGedLine& name) {
    TGedLine* type = ChildOf(name, "TYPE");
    if (!type) return;
    const TGedLine* phrase = type->Child("PHRASE");
    const char* word = NameTypeWord(type->value);
    // The kind's word goes with its phrase: "auch genannt: Schwester Maria".
    const std::string label = phrase && word ? std::string(word) + ": " + phrase->value
                              : phrase       ? phrase->value
                              : word         ? word
                                             : type->value;
    if (!label.empty()) name.value += " (" + label + ")";
    Drop(name, "TYPE");
  }

  void Map(TGedLine& line, const TGedLine& parent, bool parentHasDate, int level) {
    if (line.value == "@VOID@") return Void(line, level);
    MapValue(line);
    if (Is7(line, "SNOTE")) line.tag = "NOTE";
    if (Is7(line, "NOTE")) FoldNote(line);
    std::string after;  // a note written after the line and its own lines
    if (Is7(line, "DATE") || Is7(line, "SDATE")) DateLine(line, parentHasDate);
    else if (Is7(line, "AGE")) AgeLine(line);
    if ((Is7(line, "DATE") || Is7(line, "AGE")) && line.Child("PHRASE")) {
      // The wording 5.5 cannot put beside the value: a note of the event.
      const std::string label = Is7(line, "DATE") ? "Datum im Wortlaut: " : "Alter im Wortlaut: ";
      after = label + Text55(line.ChildValue("PHRASE"));
      Drop(line, "PHRASE");
    }
    if (Is7(line, "ASSO")) Association(line);
    else if (Is7(line, "PEDI")) Pedigree(line);
    else if (Is7(line, "FILE") && Is7(parent, "OBJE")) File(line);
    else if (Is7(line, "FORM") && Is7(parent, "FILE")) Form(line);
    else if (Is7(line, "ADDR")) Address(line);
    else if (Is7(line, "SEX") && AnsiUpperCase(TrimBlanksAndControls(line.value)) == "X") {
      line.value = "U";
      Message(line.line, "Geschlecht X (weder männlich noch weiblich) als unbekannt gelesen; im Kommentar vermerkt");
      Written(level, "NOTE", "Geschlecht: X", "", line.line);
    }
    Written(level, line.tag, line.value, line.xref, line.line);
    MapChildren(line, level + 1);
    if (!after.empty()) Written(level, "NOTE", after, "", line.line);
  }

  void Void(TGedLine& line, int level) {
    if (Is7(line, "SOUR")) {
      if (TGedLine* page = ChildOf(line, "PAGE")) {
        // A citation of no source record: its page is all that names it.
        line.value = Text55(page->value);
        Drop(line, "PAGE");
        Written(level, line.tag, line.value, line.xref, line.line);
        MapChildren(line, level + 1);
        return;
      }
    }
    const TGedLine* phrase = line.Child("PHRASE");
    const char* label = VoidLabel(line.tag);
    if (phrase && label) {
      std::string text = std::string(label) + ": " + Text55(phrase->value);
      if (const TGedLine* role = line.Child("ROLE")) {
        const TGedLine* rolePhrase = role->Child("PHRASE");
        const char* word = Ged7RoleWord(role->value);
        text += " (" + (rolePhrase ? Text55(rolePhrase->value) : word ? std::string(word) : role->value) + ")";
      }
      Message(line.line, line.tag + " @VOID@ nennt niemanden; \"" + phrase->value + "\" als Notiz gelesen");
      Written(level, "NOTE", text, "", line.line);
      return;
    }
    Message(line.line, line.tag + " @VOID@ nennt niemanden; die Zeile wird übergangen");
  }

  void DateLine(TGedLine& line, bool parentHasDate) {
    const TGedLine* phrase = line.Child("PHRASE");
    bool kept = true;
    std::string value = DateFrom7(line.value, phrase ? std::string_view(phrase->value) : std::string_view(), kept);
    if (Is7(line, "SDATE")) {
      // A sort date alone is the event's date marked for sorting only.
      if (parentHasDate || !kept || value.empty()) return;
      line.tag = "DATE";
      line.value = "SORT " + value;
      Drop(line, "PHRASE");
      return;
    }
    line.value = std::move(value);
    if (kept) Drop(line, "PHRASE");
  }

  void AgeLine(TGedLine& line) {
    const TGedLine* phrase = line.Child("PHRASE");
    bool kept = true;
    line.value = AgeFrom7(line.value, phrase ? phrase->value : std::string(), kept);
    if (kept) Drop(line, "PHRASE");
  }

  // The whole address before the value's own lines, as the export writes
  // it, repeats the parts below it.
  static void Address(TGedLine& addr) {
    const std::string lines = Text55(Ged7AddressLines(addr));
    if (!lines.empty() && addr.value.rfind(lines, 0) == 0) addr.value.erase(0, lines.size());
  }

  void Association(TGedLine& asso) {
    TGedLine* role = ChildOf(asso, "ROLE");
    if (!role) return;
    const TGedLine* phrase = role->Child("PHRASE");
    const char* word = Ged7RoleWord(role->value);
    TGedLine rela = Made("RELA", phrase ? Text55(phrase->value) : word ? std::string(word) : role->value, role->line);
    *role = std::move(rela);
  }

  void Pedigree(TGedLine& pedi) {
    const TGedLine* phrase = pedi.Child("PHRASE");
    pedi.value = phrase ? Text55(phrase->value) : AnsiLowerCase(pedi.value);
    Drop(pedi, "PHRASE");
  }

  void File(TGedLine& file) {
    std::string name = FileOfUri(file.value);
    reading_.files.push_back(name);
    if (fileMap_) name = fileMap_(name);
    file.value = Text55(name);
  }

  static void Form(TGedLine& form) {
    form.value = FormOfMediaType(form.value);
    for (TGedLine& c : form.children)
      if (Is7(c, "MEDI")) c.tag = "TYPE", c.value = AnsiLowerCase(c.value);
  }

  static constexpr std::size_t kFlushAt = std::size_t{1} << 20;

  std::ostream& out_;
  std::string text_;        // written lines not yet passed to out_
  long lines_ = 0;          // written so far
  bool ownExport_ = false;  // the file's header names this program's export
  const TGed7FileMap& fileMap_;
  TGed7Reading& reading_;
};

}  // namespace

std::string Gedcom7Version(const std::string& path) {
  TGedReader reader(path);
  TGedRecord head;
  if (!reader.Next(head) || !Is7(head, "HEAD")) return {};
  const TGedLine* gedc = head.Child("GEDC");
  const std::string version = gedc ? TrimBlanksAndControls(gedc->ChildValue("VERS")) : std::string();
  return version.rfind("7.", 0) == 0 || version == "7" ? version : std::string();
}

TGed7Reading ConvertGedcom7(const std::string& path, const std::string& target, const TGed7FileMap& fileMap) {
  TGed7Reading reading;
  // 7.0 has no CHAR line: it is always UTF-8.
  const auto sink = [&reading](const TGedProblem& p) {
    if (p.text.find("keinen Zeichensatz an") == std::string::npos) reading.messages.push_back(p.text);
  };
  const auto convert = [&](auto& reader) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) throw EInOutError("Die temporäre Datei \"" + target + "\" kann nicht geschrieben werden.");
    TConverter converter(out, fileMap, reading);
    TGedRecord record;
    while (reader.Next(record)) converter.Record(record);
    converter.Flush();
    out.close();
    if (!out) throw EInOutError("Die temporäre Datei \"" + target + "\" kann nicht geschrieben werden.");
  };
  {
    // Most files hold nothing the reader must repair: read quickly; what
    // was written is given up when the quick reading fails.
    TGed7Reader reader(path, sink);
    convert(reader);
    if (!reader.Failed()) return reading;
  }
  reading = TGed7Reading{};
  TGedReader reader(path, sink);
  convert(reader);
  return reading;
}

TGed7Source::TGed7Source(const std::string& path, const TGed7FileMap& fileMap) : path_(path) {
  if (Gedcom7Version(path).empty()) return;
  temp_ = TempFileName();
  try {
    reading_ = ConvertGedcom7(path, temp_, fileMap);
  } catch (...) {
    std::remove(temp_.c_str());
    throw;
  }
}

TGed7Source::~TGed7Source() {
  if (!temp_.empty()) std::remove(temp_.c_str());
}
