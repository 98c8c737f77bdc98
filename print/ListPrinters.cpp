#include "print/ListPrinters.h"

#include <functional>
#include <utility>

#include "print/AddressListPrinter.h"
#include "print/AncestorListPrinter.h"
#include "print/CalendarPrinter.h"
#include "print/CardPrinter.h"
#include "print/DescendantListPrinter.h"
#include "print/EmptyCardPrinter.h"
#include "print/FatherLinePrinter.h"
#include "print/FrequencyListPrinter.h"
#include "print/MarriageRegisterPrinter.h"
#include "print/OfbPrinter.h"
#include "print/PersonListPrinter.h"
#include "print/PersonRegisterPrinter.h"
#include "print/PhotoAlbumPrinter.h"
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
      {"adressliste", [] { return std::make_unique<TAddressListPrinter>(); }},
      {"geburtsregister", [] { return std::make_unique<TBirthRegisterPrinter>(); }},
      {"sterberegister", [] { return std::make_unique<TDeathRegisterPrinter>(); }},
      {"heiratsregister", [] { return std::make_unique<TMarriageRegisterPrinter>(); }},
      {"ortsliste", [] { return std::make_unique<TPlaceListPrinter>(); }},
      {"namensliste", [] { return std::make_unique<TNameListPrinter>(); }},
      {"kalender", [] { return std::make_unique<TCalendarPrinter>(); }},
      {"fotoalbum", [] { return std::make_unique<TPhotoAlbumPrinter>(); }},
      {"karteikarte", [] { return std::make_unique<TCardPrinter>(); }},
      {"karteikarte-leer", [] { return std::make_unique<TEmptyCardPrinter>(); }},
      {"ofb", [] { return std::make_unique<TOfbPrinter>(); }},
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
