#include "analysis/RelationRules.h"

#include "core/RunProgress.h"
#include "core/TextHelpers.h"

namespace {

std::string Wrapped(const std::string& side) { return " " + TrimBlanksAndControls(side) + " "; }

}  // namespace

TRelationRules ParseRelationRules(const std::vector<std::string>& lines) {
  TRelationRules rules;
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    rules.push_back({Wrapped(line.substr(0, eq)), Wrapped(line.substr(eq + 1))});
  }
  return rules;
}

std::string TranslateRelation(const std::string& phrase, const TRelationRules& rules, IRunProgress& run) {
  std::string text = phrase;
  int replaced = 0;
  for (int round = 0; round < kMaxRenamingRounds && text.size() <= kMaxPhraseLength; ++round) {
    if (run.StopWanted()) break;
    bool changed = false;
    for (const TRelationTranslation& rule : rules) {
      const std::size_t at = text.find(rule.FromText);
      // A rule that leaves the phrase as it is ("X = X") would match for ever.
      if (at == std::string::npos || rule.FromText == rule.ToText) continue;
      text.replace(at, rule.FromText.size(), rule.ToText);
      ++replaced;
      run.Status(std::to_string(replaced) + " Bezeichnung(en) ersetzt.");
      changed = true;
      break;
    }
    if (!changed) break;
  }
  return text;
}
