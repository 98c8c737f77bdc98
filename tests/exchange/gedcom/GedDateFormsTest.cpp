// Every date of a life event or a marriage in the public corpus comes back
// from an import and an export as it was written (case, blanks and a day's
// leading zero aside), also where the date fields cannot hold it. Skipped
// without the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "exchange/gedcom/GedExport.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace fs = std::filesystem;

namespace {

struct TQuietExport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Case, blanks and a day's leading zero say nothing.
std::string Normal(const std::string& date) {
  std::string out;
  for (std::string w : Words(date)) {
    for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (w.size() == 2 && w[0] == '0' && std::isdigit(static_cast<unsigned char>(w[1]))) w.erase(0, 1);
    out += (out.empty() ? "" : " ") + w;
  }
  return out;
}

bool Ascii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80 && c >= 0x20; });
}

// The DATE values below BIRT, CHR, BAPM, DEAT, BURI and MARR of every corpus
// file, distinct; "1 DATE" lines of headers and other records are left out.
std::set<std::string> CorpusDates() {
  std::set<std::string> dates;
  for (const auto& e : fs::recursive_directory_iterator(CorpusDir())) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".ged") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::replace(bytes.begin(), bytes.end(), '\r', '\n');
    std::istringstream lines(bytes);
    std::string record, event;
    for (std::string line; std::getline(lines, line);) {
      const std::vector<std::string> w = Words(line);
      if (w.size() < 2) continue;
      if (w[0] == "0") record = w.size() > 2 ? w[2] : w[1];
      else if (w[0] == "1") event = w[1];
      else if (w[0] == "2" && w[1] == "DATE" && (record == "INDI" || record == "FAM")) {
        static const std::set<std::string> kEvents = {"BIRT", "CHR", "BAPM", "DEAT", "BURI", "MARR"};
        if (!kEvents.count(event)) continue;
        const std::size_t at = line.find("DATE ");
        if (at == std::string::npos) continue;
        std::string value = line.substr(at + 5);
        while (!value.empty() && value.back() == ' ') value.pop_back();
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        // Values with "@" or no letter or digit are no dates worth the name here.
        if (!value.empty() && Ascii(value) && value.find('@') == std::string::npos) dates.insert(value);
      }
    }
  }
  return dates;
}

class GedDateFormsTest : public GedImportTest {};

TEST_F(GedDateFormsTest, EveryDateFormOfTheCorpusIsGivenBack) {
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "the GEDCOM corpus is not at " << CorpusDir();
  const std::set<std::string> dates = CorpusDates();
  ASSERT_GT(dates.size(), 500u);
  // The corpus has the forms the fields cannot hold: ranges, periods, phrases.
  for (const char* form : {"BET ", "FROM ", "CAL ", "("})
    EXPECT_TRUE(std::any_of(dates.begin(), dates.end(), [&](const std::string& d) { return d.find(form) != std::string::npos; }))
        << form;
  // One person per date, born then, married then.
  std::string body;
  int n = 0;
  std::multiset<std::string> written;
  for (const std::string& d : dates) {
    ++n;
    const std::string id = std::to_string(n);
    body += "0 @I" + id + "@ INDI\n1 NAME P" + id + "\n1 SEX M\n1 BIRT\n2 DATE " + d + "\n1 FAMS @F" + id + "@\n";
    body += "0 @F" + id + "@ FAM\n1 HUSB @I" + id + "@\n1 MARR\n2 DATE " + d + "\n";
    written.insert(Normal(d));
  }
  Import(Ged(body));
  TGedExportOptions o;
  o.Charset = TGedEncoding::Utf8;
  TQuietExport quiet;
  RunGedExport(db(), dir.File("export.ged"), o, quiet);
  std::multiset<std::string> births, marriages;
  std::istringstream in(dir.Read("export.ged"));
  std::string event;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("1 ", 0) == 0) event = line.substr(2);
    if (line.rfind("2 DATE ", 0) != 0) continue;
    if (event == "BIRT ") births.insert(Normal(line.substr(7)));
    if (event == "MARR ") marriages.insert(Normal(line.substr(7)));
  }
  std::vector<std::string> lost;
  std::set_difference(written.begin(), written.end(), births.begin(), births.end(), std::back_inserter(lost));
  EXPECT_EQ(lost, std::vector<std::string>{}) << "birth dates not given back";
  EXPECT_EQ(births, written);
  EXPECT_EQ(marriages, written);
}

}  // namespace
