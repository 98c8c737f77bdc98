#include "analysis/RelationshipText.h"

#include <charconv>
#include <optional>

#include "analysis/CommonAncestor.h"
#include "analysis/KinshipGraph.h"
#include "analysis/KinshipWords.h"
#include "analysis/RelationCodes.h"
#include "analysis/RelationPhrases.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"

namespace {

bool Up(int code) { return code == rcVater || code == rcMutter; }
bool Down(int code) { return code == rcSohn || code == rcTochter; }
bool Female(int code) { return code % 2 == 1 && code != rcStart; }

// Generations up to the turning person and down from it, when the path
// is a blood line (ups, then downs, no partner); nothing otherwise.
std::optional<std::pair<int, int>> BloodDistances(const std::vector<TPath>& path) {
  int up = 0, down = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const int code = path[i].Relation;
    if (Up(code) && down == 0) ++up;
    else if (Down(code)) ++down;
    else return std::nullopt;
  }
  return std::pair{up, down};
}

// The rules name near relatives; a blood line longer than the default rules
// reach keeps a chain of words ("12xUr-Enkel von 3xUr-Enkel von ..."),
// which is named from the two distances instead. Nearer lines and half
// relatives keep what the user's rules made of them.
std::string NameOfLongLine(const std::string& named, const std::string& phrase, int up, int down, bool female) {
  if (named.find(" von ") == std::string::npos || phrase.find("Halb") != std::string::npos ||
      DefaultRulesNameBloodLine(up, down))
    return named;
  return " " + BloodRelationName(up, down, female) + " ";
}

}  // namespace

TRelationshipText FindRelationship(TAhnenDB& db, const TRelationshipQuery& query, const TRelationRules& rules,
                                   IRunProgress& run) {
  if (query.person1 == query.person2) return {{"Die Personen sind identisch."}, {}};
  TKinshipGraph graph(db, query.withPartners);
  const TRelationSearch search = FindRelationPath(graph, query.person1, query.person2, run);
  if (search.path.empty())
    return {{"Keine Verwandtschaft zwischen \"" + query.label1 + "\" und " + query.label2 + "\" gefunden."}, {}};
  return DescribeRelationship(db, search.path, query, rules, run);
}

TRelationshipText DescribeRelationship(TAhnenDB& db, const std::vector<TPath>& path, const TRelationshipQuery& query,
                                       const TRelationRules& rules, IRunProgress& run) {
  TRelationshipText text;
  if (path.size() < 2) return text;
  const std::string& label1 = query.label1;
  const std::string& label2 = query.label2;
  const TRelationPhrases phrases =
      BuildRelationPhrases(path, [&db](int a, int b) { return HalfSiblingsInDb(db, a, b); });
  std::string name2 = TranslateRelation(phrases.ofPerson2, rules, run);
  std::string name1 = TranslateRelation(phrases.ofPerson1, rules, run);
  if (const auto blood = BloodDistances(path); blood && !run.StopWanted()) {
    const auto [up, down] = *blood;
    name2 = NameOfLongLine(name2, phrases.ofPerson2, up, down, Female(path.back().Relation));
    name1 = NameOfLongLine(name1, phrases.ofPerson1, down, up, Female(path[1].InverseRelation));
  }
  text.result = {label2 + " ist" + name2 + "von " + label1, "", label1 + " ist" + name1 + "von " + label2};

  const int ancestor = CommonAncestor(path);
  text.detail.push_back(ancestor > 0 ? "Gemeinsamer Vorfahre ist: " + db.personText(ancestor)
                                     : "Kein bekannter, gemeinsamer Vorfahre.");
  text.detail.emplace_back();
  // From person 2 back: each person between with what the one after it is to it.
  std::string chain2 = "ist " + RelationWord(path.back().Relation);
  for (std::size_t i = path.size() - 2; i >= 1; --i)
    chain2 += " von " + db.personText(path[i].PersonId) + ", ist " + RelationWord(path[i].Relation);
  text.detail.push_back(label2 + " " + chain2 + " von " + label1);
  text.detail.emplace_back();
  // From person 1 on: what the one before is to each person between.
  std::string chain1 = "ist " + RelationWord(path[1].InverseRelation);
  for (std::size_t i = 1; i + 1 < path.size(); ++i)
    chain1 += " von " + db.personText(path[i].PersonId) + ", ist " + RelationWord(path[i + 1].InverseRelation);
  text.detail.push_back(label1 + " " + chain1 + " von " + label2);
  return text;
}

int PersonIdAtWord(const std::string& before, const std::string& from) {
  const std::size_t close = from.find(']');
  if (close == std::string::npos) return 0;
  std::string digits;
  if (const std::size_t open = from.find('['); open != std::string::npos && open < close) {
    digits = from.substr(open + 1, close - open - 1);
  } else {
    const std::size_t back = before.rfind('[');
    if (back == std::string::npos) return 0;
    digits = before.substr(back + 1) + from.substr(0, close);
  }
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}
