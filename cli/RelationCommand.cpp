/*
 * Takes exactly a project and two person ids, checks that both persons exist and labels them with
 * their person text, then runs FindRelationship with the parsed relation-name rules and prints the
 * result lines, a blank line and the detail lines.
 */
#include "cli/RelationCommand.h"

#include <iostream>

#include "analysis/RelationRulesFile.h"
#include "analysis/RelationshipText.h"
#include "cli/ToolSession.h"
#include "core/Errors.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/PrefixRange.h"

int RelationCommand(const std::vector<std::string>& args) {
  // Any other number of words gives 2, the usage status; so does an id that is not a whole number.
  if (args.size() != 3) return 2;
  TRelationshipQuery query;
  if (!WholeNumber(args[1], query.person1) || !WholeNumber(args[2], query.person2)) return 2;
  TToolSession session(args[0]);
  for (int id : {query.person1, query.person2})
    if (!AhnenDB->personExists(id)) throw EOrvelin("Person [" + std::to_string(id) + "] existiert nicht.");
  query.label1 = AhnenDB->personText(query.person1);
  query.label2 = AhnenDB->personText(query.person2);
  // Unlike the window, ovtool leaves the user's directory as it finds it.
  const TRelationRules rules = ParseRelationRules(RelationNameLines());
  // A search takes at most seconds: no progress line.
  const TRelationshipText text = FindRelationship(*AhnenDB, query, rules, UnwatchedRun());
  for (const std::string& line : text.result) std::cout << line << '\n';
  std::cout << '\n';
  for (const std::string& line : text.detail) std::cout << line << '\n';
  return 0;
}
