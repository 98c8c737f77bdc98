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
  if (args.size() < 3) return 2;
  int kept = 0, gone = 0;
  if (!WholeNumber(args[1], kept) || !WholeNumber(args[2], gone)) return 2;
  std::vector<const TMergeField*> taken;
  for (std::size_t i = 3; i < args.size(); ++i) {
    const TMergeField* field = MergeFieldNamed(args[i]);
    if (!field) {
      std::string names;
      for (const TMergeField& f : MergeFields()) names += (names.empty() ? "" : ", ") + std::string(f.name);
      throw EOrvelin("Unbekanntes Feld \"" + args[i] + "\". Felder: " + names + ".");
    }
    taken.push_back(field);
  }
  TToolSession session(args[0]);
  session.RequireWritable();
  if (const std::string refusal = MergeRefusal(*AhnenDB, kept, gone); !refusal.empty()) throw EOrvelin(refusal);
  TMergeChoices choices = DefaultMergeChoices(*AhnenDB->getPersonDetail(kept), *AhnenDB->getPersonDetail(gone));
  for (const TMergeField* field : taken) choices[static_cast<std::size_t>(field - MergeFields().data())] = true;
  const std::vector<TJoinedSources> joined = SourcesToJoin(*AhnenDB, kept, gone);
  MergePersons(*AhnenDB, kept, gone, choices);
  const std::string text = AhnenDB->personText(kept);
  Config->ReplaceStoredFavourite(gone, kept, text);
  // Written here, not in the closing, so that a failure is the command's.
  SaveDatabaseSelection(Config->DBPath);
  for (const TJoinedSources& j : joined)
    std::cout << "Quellenangaben übernommen in \"" << j.field.label << "\": " << CitationsText(j.added) << '\n';
  std::cout << "Person [" << gone << "] in " << text << " zusammengeführt.\n";
  return 0;
}
