#include "html/AncestorListOptions.h"

#include "core/Configuration.h"

namespace {
const char* const kOrders[] = {"Datenbank-Id", "Nachname", "Vorname", "Karteinummer", "Ort", "Bürgerort"};
}  // namespace

int ProbandOrderIndex(const std::string& order) {
  for (int i = 0; i < 6; ++i)
    if (order == kOrders[i]) return i;
  return 1;
}

std::string ProbandOrderText(int index) { return kOrders[index >= 0 && index < 6 ? index : 1]; }

TAncestorListOptions AncestorListOptionsOf(const TConfiguration& config) {
  TAncestorListOptions o;
  o.ebd = config.GetOptionBool(18, false);
  o.maximumGenerations = config.GetOptionInt(19, 99);
  o.compactGenerations = config.GetOptionInt(20, 0);
  o.parentLink = config.GetOptionBool(21, false);
  o.order = ProbandOrderText(config.GetOptionInt(22, 1));
  return o;
}

void StoreAncestorListOptions(const TAncestorListOptions& o, TConfiguration& config) {
  config.SetOptionBool(18, o.ebd);
  config.SetOptionInt(19, o.maximumGenerations);
  config.SetOptionInt(20, o.compactGenerations);
  config.SetOptionBool(21, o.parentLink);
  config.SetOptionInt(22, ProbandOrderIndex(o.order));
}
