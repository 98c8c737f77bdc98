#include "print/ListPrinters.h"

#include <functional>
#include <utility>

#include "print/AncestorListPrinter.h"
#include "print/DescendantListPrinter.h"
#include "print/FatherLinePrinter.h"
#include "print/PersonListPrinter.h"
#include "print/TopAncestorListPrinter.h"

namespace {

using TMaker = std::function<std::unique_ptr<TListPrinter>()>;

const std::vector<std::pair<std::string, TMaker>>& Makers() {
  static const std::vector<std::pair<std::string, TMaker>> makers = {
      {"personenliste", [] { return std::make_unique<TPersonListPrinter>(); }},
      {"vorfahrenliste", [] { return std::make_unique<TAncestorListPrinter>(); }},
      {"vaterlinie", [] { return std::make_unique<TFatherLinePrinter>(); }},
      {"nachkommenliste", [] { return std::make_unique<TDescendantListPrinter>(); }},
      {"spitzenahnen", [] { return std::make_unique<TTopAncestorListPrinter>(); }},
  };
  return makers;
}

}  // namespace

std::unique_ptr<TListPrinter> MakeListPrinter(const std::string& name) {
  for (const auto& [n, make] : Makers())
    if (n == name) return make();
  return nullptr;
}

std::vector<std::string> ListPrinterNames() {
  std::vector<std::string> names;
  for (const auto& entry : Makers()) names.push_back(entry.first);
  return names;
}
