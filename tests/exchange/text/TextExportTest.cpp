// The text export read back with a CSV parser (quotes, doubled quotes,
// line breaks inside quotes): the field names, every row, comments with
// quotes and line breaks by the options, the info file, and the question
// before existing files are replaced.
#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "exchange/text/TextExport.h"
#include "tests/db/DbTestSupport.h"

namespace {

using TRecord = std::vector<std::string>;

// RFC 4180 reading with a given separator; records end at CR LF outside
// quotes. A trailing separator gives a last empty field, which is dropped
// because the export ends every value with one.
std::vector<TRecord> ParseCsv(const std::string& text, char sep) {
  std::vector<TRecord> records;
  TRecord rec;
  std::string field;
  bool quoted = false, inQuotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else if (c == '"') inQuotes = false;
      else field += c;
    } else if (c == '"') {
      inQuotes = quoted = true;
    } else if (c == sep) {
      rec.push_back(field);
      field.clear();
      quoted = false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      EXPECT_TRUE(field.empty() && !quoted) << "no separator after the last value";
      records.push_back(rec);
      rec.clear();
      ++i;
    } else {
      field += c;
    }
  }
  EXPECT_TRUE(rec.empty() && field.empty()) << "text after the last line end";
  return records;
}

class TextExportTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    TPersonDetail p;
    p.Vorname = "Hans";
    p.Nachname = "Müller";
    p.Kommentar = {"Er sagte \"Grüezi\";", "und ging."};
    p.Korrespondenz = true;
    db().insert(p);
    hans = p.Id;
    TPersonDetail q;
    q.Vorname = "Anna";
    q.Nachname = "Meier";
    db().insert(q);
    anna = q.Id;
    TEheRec e;
    e.Mann = hans;
    e.Frau = anna;
    e.Verheiratet = true;
    e.Heirat = "1900.05.01";
    db().insertMarriage(e);
    out = dir.Path() + "export/";
    std::filesystem::create_directory(out);
  }

  std::vector<TRecord> Read(const std::string& name, char sep = ';') {
    return ParseCsv(cp1252::ToUtf8(dir.Read("export/" + name)), sep);
  }
  bool Export(const TTextExportOptions& o) {
    return WriteTextExport(db(), out, o, {"Titel", "Erika Muster, Bern", "/medien/"}, UnwatchedRun());
  }
  static std::size_t Column(const TRecord& names, const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }

  int hans = 0, anna = 0;
  std::string out;
};

TEST_F(TextExportTest, PersonsReadBackWithTheirFieldsAndComment) {
  ASSERT_TRUE(Export({}));
  const auto persons = Read("person.csv");
  ASSERT_EQ(persons.size(), 3u);
  const TRecord& names = persons[0];
  ASSERT_EQ(names.size(), 41u);  // every field of Person.DB, the comment included
  EXPECT_EQ(names[0], "Id");
  EXPECT_EQ(names[6], "Kommentar");
  for (const TRecord& r : persons) ASSERT_EQ(r.size(), names.size());
  EXPECT_EQ(persons[1][0], std::to_string(hans));
  EXPECT_EQ(persons[1][Column(names, "Nachname")], "Müller");
  // The stored CR LF becomes LF; the quotes come back single.
  EXPECT_EQ(persons[1][Column(names, "Kommentar")], "Er sagte \"Grüezi\";\nund ging.");
  EXPECT_EQ(persons[1][Column(names, "Korrespondenz")], "True");
  EXPECT_EQ(persons[2][Column(names, "Korrespondenz")], "False");
  EXPECT_EQ(persons[2][Column(names, "Kommentar")], "");
  // The raw bytes: 1252, quoted comment with the inner quotes doubled.
  EXPECT_NE(dir.Read("export/person.csv")
                .find("\"Er sagte \"\"Gr\xFC"
                      "ezi\"\";\nund ging.\";"),
            std::string::npos);

  const auto ehe = Read("ehe.csv");
  ASSERT_EQ(ehe.size(), 2u);
  EXPECT_EQ(ehe[1][Column(ehe[0], "Mann")], std::to_string(hans));
  EXPECT_EQ(ehe[1][Column(ehe[0], "Heirat")], "1900.05.01");
  EXPECT_EQ(Read("link.csv"), (std::vector<TRecord>{{"AutoInc", "Id1", "Id2", "Text", "Order"}}));
  EXPECT_EQ(Read("media.csv").size(), 1u);
  EXPECT_EQ(Read("diverse.csv").size(), 1u);
  EXPECT_EQ(dir.Read("export/info.csv"), "Titel\r\nErika Muster, Bern\r\n/medien/\r\n");
}

TEST_F(TextExportTest, OptionsChangeSeparatorLineBreaksCommentsAndNames) {
  TTextExportOptions o;
  o.semicolon = false;
  o.csv = false;
  o.lineFeedOnly = false;
  ASSERT_TRUE(Export(o));
  auto persons = Read("person.txt", '\t');
  EXPECT_EQ(persons[1][6], "Er sagte \"Grüezi\";\r\nund ging.");

  o.comments = false;
  o.fieldNames = false;
  prompter.answers = {PromptAnswer::Yes};
  ASSERT_TRUE(Export(o));
  persons = Read("person.txt", '\t');
  ASSERT_EQ(persons.size(), 2u);      // no name line
  EXPECT_EQ(persons[0].size(), 40u);  // no comment column
  for (const std::string& v : persons[0]) EXPECT_EQ(v.find("Grüezi"), std::string::npos);
  EXPECT_EQ(TextExportMessage(out, o),
            "Text-Dateien \"person.txt\", \"ehe.txt\", \"media.txt\", \"link.txt\", \"diverse.txt\", \"info.txt\" "
            "wurden im Verzeichnis \"" +
                out + "\" erstellt.");
}

TEST_F(TextExportTest, AsksBeforeReplacingFiles) {
  dir.Write("export/ehe.csv", "alt");
  prompter.answers = {PromptAnswer::No};
  EXPECT_FALSE(Export({}));
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "Im Verzeichnis \"" + out + "\" gibt es bereits \"ehe.csv\". Sollen diese Dateien ersetzt werden?");
  EXPECT_EQ(dir.Read("export/ehe.csv"), "alt");
  EXPECT_FALSE(std::filesystem::exists(out + "person.csv"));

  prompter.answers = {PromptAnswer::Yes};
  EXPECT_TRUE(Export({}));
  EXPECT_EQ(Read("ehe.csv").size(), 2u);
}

}  // namespace

namespace {

// "ovtool textexport", run as the built program.
class TextExportOvtoolTest : public TextExportTest {
 protected:
  TOvtoolResult Run(const std::string& args) {
    if (Config) {
      Config->CloseDatabase();
      Config.reset();
    }
    return RunOvtool(dir, args);
  }
};

TEST_F(TextExportOvtoolTest, WritesTheFilesAndRefusesToReplaceWithoutBeingTold) {
  const TOvtoolResult r = Run("textexport '" + project + "' '" + out + "' --tab --txt --ohne-kommentare");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Text-Dateien \"person.txt\", \"ehe.txt\", \"media.txt\", \"link.txt\", \"diverse.txt\", "
            "\"info.txt\" wurden im Verzeichnis \"" +
                out + "\" erstellt.\n");
  const auto persons = Read("person.txt", '\t');
  ASSERT_EQ(persons.size(), 3u);
  EXPECT_EQ(persons[0].size(), 40u);

  const TOvtoolResult again = Run("textexport '" + project + "' '" + out + "' --tab --txt");
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("Sollen diese Dateien ersetzt werden?"), std::string::npos) << again.err;
  EXPECT_EQ(Read("person.txt", '\t')[0].size(), 40u);  // unchanged
  EXPECT_EQ(Run("textexport '" + project + "' '" + out + "' --tab --txt --ersetzen").status, 0);
  EXPECT_EQ(Read("person.txt", '\t')[0].size(), 41u);
  EXPECT_EQ(Run("textexport '" + project + "' '" + dir.File("fehlt") + "'").status, 1);
}

// A name in another script is kept whole: its file is written in UTF-8
// with a byte-order mark, and the message says which files are.
TEST_F(TextExportTest, EveryCharacterIsKeptAndAFileInUtf8IsNamed) {
  TPersonDetail p;
  p.Vorname = "小明";
  p.Nachname = "王";
  p.Ort = "Łódź";
  db().insert(p);
  std::vector<std::string> utf8Files;
  ASSERT_TRUE(WriteTextExport(db(), out, {}, {"Titel", "Erika Muster, Bern", "/medien/"}, UnwatchedRun(), &utf8Files));
  EXPECT_EQ(utf8Files, std::vector<std::string>{"person.csv"});
  const std::string bytes = dir.Read("export/person.csv");
  ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
  const auto persons = ParseCsv(bytes.substr(3), ';');
  const TRecord& names = persons[0];
  EXPECT_EQ(persons.back()[Column(names, "Nachname")], "王");
  EXPECT_EQ(persons.back()[Column(names, "Vorname")], "小明");
  EXPECT_EQ(persons.back()[Column(names, "Ort")], "Łódź");
  EXPECT_EQ(persons[1][Column(names, "Nachname")], "Müller");  // the umlaut as such, in UTF-8 too
  // The other files hold only what 1252 can: they stay in 1252.
  EXPECT_EQ(Read("ehe.csv").size(), 2u);
  EXPECT_NE(dir.Read("export/ehe.csv").rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_EQ(TextExportMessage(out, {}, utf8Files),
            "Text-Dateien \"person.csv\", \"ehe.csv\", \"media.csv\", \"link.csv\", \"diverse.csv\", \"info.csv\" "
            "wurden im Verzeichnis \"" +
                out +
                "\" erstellt.\n\nDie Datei \"person.csv\" enthält Zeichen, die der Zeichensatz Windows-1252 nicht "
                "kennt, und wurde deshalb in UTF-8 geschrieben (mit Byte-Order-Mark, so dass Tabellenprogramme sie "
                "erkennen).");
}

// A table of several megabytes is written piece by piece: every row, and
// one code for the whole file, chosen by the last row as well as the first.
TEST_F(TextExportTest, ALargeTableIsWrittenWholeInOneCode) {
  for (const bool foreignLast : {false, true}) {
    SCOPED_TRACE(foreignLast ? "Łódź last" : "1252 only");
    auto tx = db().Transaction();
    TPersonDetail p;
    p.Kommentar = {std::string(1000, 'x')};
    for (int k = 0; k < 3000; ++k) {
      p.Id = 0;
      p.Nachname = "Muster " + std::to_string(k);
      db().insert(p);
    }
    p.Id = 0;
    p.Nachname = foreignLast ? "Łódź" : "Lodz";
    db().insert(p);
    tx->Commit();
    std::vector<std::string> utf8Files;
    ASSERT_TRUE(WriteTextExport(db(), out, {}, {"Titel", "", ""}, UnwatchedRun(), &utf8Files));
    const std::string bytes = dir.Read("export/person.csv");
    ASSERT_GT(bytes.size(), 3u << 20);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0) == 0, foreignLast);
    EXPECT_EQ(utf8Files.size(), foreignLast ? 1u : 0u);
    const auto persons = ParseCsv(foreignLast ? bytes.substr(3) : cp1252::ToUtf8(bytes), ';');
    ASSERT_EQ(persons.size(), 1u + 2u + 3001u * (foreignLast ? 2u : 1u));
    const TRecord& names = persons[0];
    EXPECT_EQ(persons[1][Column(names, "Nachname")], "Müller");
    EXPECT_EQ(persons[3][Column(names, "Nachname")], "Muster 0");
    EXPECT_EQ(persons.back()[Column(names, "Nachname")], foreignLast ? "Łódź" : "Lodz");
    EXPECT_EQ(persons.back()[Column(names, "Kommentar")], std::string(1000, 'x'));
  }
}

}  // namespace
