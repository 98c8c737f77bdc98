/*
 * Parses two person ids and any field names, opens the project writable and lets MergeRefusal veto
 * the pair. It starts from DefaultMergeChoices for both persons, overrides the named fields, and
 * runs MergePersons. The kept person's text then replaces the gone person among the stored
 * favourites, the selection is saved, and the plan's lines are printed.
 */
#include "cli/MergeCommand.h"

#include <iostream>

#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "db/AhnenDB.h"
#include "db/PersonMerge.h"
#include "db/PersonSelection.h"
#include "db/PrefixRange.h"

int MergeCommand(const std::vector<std::string>& args) {
  // Fewer words than project and two ids gives 2, the usage status; so does an id that is not a
  // whole number.
  if (args.size() < 3) return 2;
  int kept = 0, gone = 0;
  if (!WholeNumber(args[1], kept) || !WholeNumber(args[2], gone)) return 2;
  // A field named takes the other's value; "+" before it keeps both.
  std::vector<std::pair<const TMergeField*, TMergeChoice>> taken;
  for (std::size_t i = 3; i < args.size(); ++i) {
    // rfind at position 0 only tests whether the word starts with "+", so "+Geburt" means both
    // values and looks up "Geburt".
    const bool both = args[i].rfind('+', 0) == 0;
    const TMergeField* field = MergeFieldNamed(both ? args[i].substr(1) : args[i]);
    if (field && both && !field->join)
      throw EOrvelin("Das Feld \"" + std::string(field->name) + "\" kann nicht beide Werte aufnehmen.");
    if (!field) {
      std::string names;
      for (const TMergeField& f : MergeFields()) names += (names.empty() ? "" : ", ") + std::string(f.name);
      throw EOrvelin("Unbekanntes Feld \"" + args[i] + "\". Felder: " + names + ".");
    }
    taken.emplace_back(field, both ? TMergeChoice::Both : TMergeChoice::Gone);
  }
  TToolSession session(args[0]);
  session.RequireWritable();
  if (const std::string refusal = MergeRefusal(*AhnenDB, kept, gone); !refusal.empty()) throw EOrvelin(refusal);
  TMergeChoices choices = DefaultMergeChoices(*AhnenDB->getPersonDetail(kept), *AhnenDB->getPersonDetail(gone));
  // A field's offset in MergeFields() is its index in choices, so the pointer from MergeFieldNamed
  // must point into that same array.
  for (const auto& [field, choice] : taken) choices[static_cast<std::size_t>(field - MergeFields().data())] = choice;
  TMergePlan done;
  MergePersons(*AhnenDB, kept, gone, choices, &done);
  const std::string text = AhnenDB->personText(kept);
  Config->ReplaceStoredFavourite(gone, kept, text);
  // Written here, not in the closing, so that a failure is the command's.
  SaveDatabaseSelection(Config->DBPath);
  for (const std::string& line : done.Lines()) std::cout << line << '\n';
  std::cout << "Person [" << gone << "] in " << text << " zusammengeführt.\n";
  return 0;
}
