/*
 * Works out and stores a wife's married name, always cut to 40 characters. PlanMarriedName returns
 * an empty plan when the setting is off, or when the composed name is empty or equals currentName.
 * StoreMarriedName reads her full record, replaces Famname and writes the record back.
 */
#include "db/MarriedName.h"

#include "core/Configuration.h"
#include "core/Names.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"

namespace {

constexpr std::size_t kMarriedNameWidth = 40;

}  // namespace

TMarriedNamePlan PlanMarriedName(const std::string& husbandSurname, const std::string& wifeSurname, const TPerson& wife,
                                 const std::string& currentName) {
  TMarriedNamePlan plan;
  if (!Config || !Config->FamNameAuto) return plan;
  const std::string name = utf8::Truncate(ComposeMarriedName(husbandSurname, wifeSurname), kMarriedNameWidth);
  if (name.empty() || name == currentName) return plan;
  plan.name = name;
  // She has no married name yet, so the new one is taken without asking.
  if (!currentName.empty())
    plan.question =
        "Soll für die Person \"" + wife.listText() + "\" neu \"" + name + "\" als Familienname verwendet werden?";
  return plan;
}

bool StoreMarriedName(TAhnenDB& db, int wifeId, const std::string& name) {
  std::unique_ptr<TPersonDetail> stored = db.getPersonDetail(wifeId);
  if (stored->Id <= 0) return false;
  stored->Famname = utf8::Truncate(name, kMarriedNameWidth);
  db.update(*stored);
  return true;
}
