// The quick search: one field of the person table looked up through its
// index as the user types, or the keyword index. Hits come in index order
// with the text the result list shows and the person id; a search lists at
// most 1000 hits with the limit on and never more than 30000.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAhnenDB;

// The fields of the quick search, in the order of its list.
enum TQuickField : int {
  qfVorname = 0,
  qfNachname = 1,
  qfFamname = 2,
  qfOrt = 3,
  qfBuergerort = 4,
  qfKarteiNr = 5,
  qfId = 6,
  qfKeywords = 7,
};

inline constexpr int kQuickLimit = 1000;
inline constexpr int kMaxHits = 30000;

// "Vorname" ... "Alle Schlüsselworte".
const std::vector<std::string>& QuickSearchFields();
// The name of a keyword type (masked to its low 7 bits); empty for an
// unknown one.
std::string KeywordKindName(int keytype);

struct TQuickHit {
  int id = 0;
  std::string text;
};

struct TQuickResult {
  bool keywords = false;  // hits are keywords, not persons
  bool more = false;      // further hits were left out by the limit
  std::vector<TQuickHit> hits;
  // The status line after the search.
  std::string StatusText() const;
};

// The text that DB-Id takes only as a whole number.
inline constexpr const char* kIdNotANumber = "Geben Sie als Suchtext für DB-Id bitte eine ganze Zahl ein!";

// The statement of a field: ?1 is the range start (or the value, or the
// id), ?2 the range end. Each walks an index of its table, in its order.
std::string QuickSearchSql(int field);

// Searches field for text. Names and places match keys that begin with
// the text (letter case ignored), "Kartei-Nr" the whole value, "DB-Id" the
// id; keywords need at least 2 characters, else nothing is found. Throws
// EOrvelin kIdNotANumber for DB-Id with a text that is no whole number.
TQuickResult QuickSearch(TAhnenDB& db, int field, const std::string& text, bool limit1000);
// The same with any limit up to kMaxHits (the first screen of a list).
TQuickResult QuickSearch(TAhnenDB& db, int field, const std::string& text, int maxHits);

class TStatement;

// A search read in steps, so that a window can take the next key between
// them and drop the run. It holds a read statement open: drop it before the
// database closes or its tables are rebuilt.
class TQuickSearchRun {
 public:
  // Throws EOrvelin kIdNotANumber as QuickSearch does.
  TQuickSearchRun(TAhnenDB& db, int field, const std::string& text, int maxHits);
  ~TQuickSearchRun();
  TQuickSearchRun(const TQuickSearchRun&) = delete;
  TQuickSearchRun& operator=(const TQuickSearchRun&) = delete;

  // Reads up to n further hits into Result(); false once the search is over.
  bool Step(int n);
  const TQuickResult& Result() const { return result_; }

 private:
  bool Next();

  std::unique_ptr<TStatement> st_;
  std::string text_;
  bool prefix_ = false;
  int max_ = 0;
  bool done_ = false;
  TQuickResult result_;
};

// The persons changed last (a new one counts as changed), newest first:
// what a picker offers before anything is typed. Only those offered
// accepts (all when it is empty), at most maxHits of them.
TQuickResult LatestPersons(TAhnenDB& db, int maxHits, const std::function<bool(int id)>& offered = {});
