#include "print/ListPrinters.h"

#include <functional>
#include <utility>

#include "print/PersonListPrinter.h"

namespace {

using TMaker = std::function<std::unique_ptr<TListPrinter>()>;

const std::vector<std::pair<std::string, TMaker>>& Makers() {
  static const std::vector<std::pair<std::string, TMaker>> makers = {
      {"personenliste", [] { return std::make_unique<TPersonListPrinter>(); }},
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
