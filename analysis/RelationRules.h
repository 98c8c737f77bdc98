// The relationship naming rules: ordered text rules that rewrite a relation
// phrase built from the six base words ("Sohn von Vater von Vater") into a
// name ("Onkel"). Each side of a rule carries one blank at each end, so a
// rule matches whole words only. The renaming always ends: it stops after
// kMaxRenamingRounds rounds or once the phrase passes kMaxPhraseLength
// characters, leaving the phrase unfinished.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class IRunProgress;

struct TRelationTranslation {
  std::string FromText;  // " Vater von Vater "
  std::string ToText;    // " Grossvater "
};
using TRelationRules = std::vector<TRelationTranslation>;

inline constexpr int kMaxRenamingRounds = 10000;
inline constexpr std::size_t kMaxPhraseLength = 1000;

// The lines of the default rules file, in order.
const std::vector<std::string>& DefaultRelationNameLines();
// The defaults of the version before, which a file never changed by its
// user may still hold.
const std::vector<std::string>& EarlierDefaultRelationNameLines();
// Whether the default rules name the relative up generations above the
// other person and down from there (ancestors, descendants, siblings,
// uncles, cousins and nephews of a degree); further out a blood line is
// named from the two distances.
bool DefaultRulesNameBloodLine(int up, int down);
// The 265 lines earlier versions wrote as the default file; the defaults
// hold them in the same order.
const std::vector<std::string>& FormerRelationNameLines();

// One rule per line with "=": left of the first "=", right of it, both
// trimmed of blanks and wrapped in one blank each. Other lines are passed over.
TRelationRules ParseRelationRules(const std::vector<std::string>& lines);

// Renames the phrase: each round the first rule (in order) whose FromText
// occurs and whose ToText changes the phrase replaces the first occurrence;
// a round in which no rule changes the phrase ends it. Each round lets
// events run and reports "n Bezeichnung(en) ersetzt." after a replacement;
// a stop request ends the renaming with the phrase as far as it got.
std::string TranslateRelation(const std::string& phrase, const TRelationRules& rules, IRunProgress& run);
