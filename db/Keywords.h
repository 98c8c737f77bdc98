// The keyword index of the quick search: single words of a person's names,
// places, occupations, sources, dates, marriages and free-form entries, one
// row of key.DB each, carrying the person's list caption. The options 52 to
// 59 of the project file choose the groups of fields that give keywords.
// Building never deletes unless it says so; bulk builds run in one transaction.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class IRunProgress;
class TAhnenDB;
class TPersonDetail;

// Characters between words; the full stop, the slash and digits belong to words.
inline constexpr std::string_view kWordSeparators = " ,;_-\"<>!?()*[]':";

// The next word of text from position (counted in bytes from 1; every
// separator is one byte, so a word is never cut inside a character).
// Separators before the word are skipped; position is left on the separator
// after it, or after the end of the text, where an empty word comes back.
std::string NextWord(std::string_view text, int& position);

// The groups of fields that give keywords, by their option numbers.
struct TKeywordGroups {
  bool basis = true;            // 52: id, index card number, names
  bool zusatz = true;           // 53: occupation, education, cause of death
  bool orte = true;             // 54: places, country, sources
  bool lebensdaten = true;      // 55: the four event dates
  bool benutzerfelder = false;  // 56: free-form entries
  bool lebensorte = false;      // 57: places of the four events
  bool lebensquellen = false;   // 58: sources of the four events
  bool ehe = false;             // 59: marriages and partnerships

  // The options of the open project; without one, the defaults above.
  static TKeywordGroups FromOptions();
};

struct TKeyword {
  int keytype = 0;
  std::string key;
};

// Told of a stored date that cannot be read: its field ("Geburt", "Heirat")
// and the error's message.
using TBadKeyDate = std::function<void(const std::string& field, const std::string& error)>;

// The keywords of one person in the order they are stored: groups 52, 53,
// 54, 55, 57, 58, 59, 56, words from left to right, repeats kept. Words of
// one character are still listed here; insertKey drops them. A date that
// cannot be read throws EConvertError, unless badDate is given: then it
// gives no keyword and badDate is told.
std::vector<TKeyword> PersonKeywords(TAhnenDB& db, const TPersonDetail& detail, const TKeywordGroups& groups,
                                     const TBadKeyDate& badDate = {});

// Adds the rows of one person (nothing is deleted); a record without id adds none.
void BuildPersonKeys(TAhnenDB& db, const TPersonDetail& detail, const TKeywordGroups& groups,
                     const TBadKeyDate& badDate = {});
void BuildPersonKeys(TAhnenDB& db, const TPersonDetail& detail);
void DeletePersonKeys(TAhnenDB& db, int id);
// DeletePersonKeys then BuildPersonKeys, as one transaction.
void RebuildPersonKeys(TAhnenDB& db, const TPersonDetail& detail);

// What a build of all keywords did.
struct TKeyBuildResult {
  bool completed = true;  // false: stopped by the user, nothing of it kept
  // One line per stored date that gave no keyword because it cannot be
  // read, naming the person; the build goes on past it.
  std::vector<std::string> skipped;
};

// BuildPersonKeys for every person in id order, in one transaction, with
// one progress step per person; unreadable dates go to result.skipped.
// Asks run to stop after each person; then throws TKeyBuildStopped.
void BuildAllKeys(TAhnenDB& db, IRunProgress& run, TKeyBuildResult& result);

// Thrown out of BuildAllKeys when the run was asked to stop; the
// transactions roll back on the way.
struct TKeyBuildStopped {};

// Empties key.DB and builds it anew, in one transaction: rows of groups
// switched off disappear. Stopped through run, or failing, it leaves the old
// index (a failure throws). A completed build answers the keyword question
// of an older database for good (TAhnenDB::KeywordTableCreated).
TKeyBuildResult RebuildAllKeys(TAhnenDB& db, IRunProgress& run);
