/*
 * Looks up list printers by exact, case-sensitive name in a fixed table. Each row pairs a factory
 * that makes the printer over the given database and configuration with the TListKind read from
 * that class's static constants, so callers can learn a list's kind without making a printer. All
 * three lookups walk the same table in order, which is also the order ListPrinterNames returns.
 */
#include "print/ListPrinters.h"

#include <functional>
#include <type_traits>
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

using TMaker = std::function<std::unique_ptr<TListPrinter>(TAhnenDB&, const TConfiguration&)>;

struct TListMaker {
  TMaker make;
  TListKind kind;
};

template <class T>
TListMaker Make() {
  TListKind kind;
  // A list with an empty kTextFileName writes no text file.
  kind.textFile = *T::kTextFileName != '\0';
  // Only search lists set takesDrops from their constant; every other list keeps the default true.
  if constexpr (std::is_base_of_v<TSearchListPrinter, T>) kind.takesDrops = T::kTakesDrops;
  return {[](TAhnenDB& db, const TConfiguration& config) { return std::make_unique<T>(db, config); }, kind};
}

const std::vector<std::pair<std::string, TListMaker>>& Makers() {
  // Built once on the first call; the row order is the order ListPrinterNames reports.
  static const std::vector<std::pair<std::string, TListMaker>> makers = {
      {"personenliste", Make<TPersonListPrinter>()},
      {"vorfahrenliste", Make<TAncestorListPrinter>()},
      {"vaterlinie", Make<TFatherLinePrinter>()},
      {"nachkommenliste", Make<TDescendantListPrinter>()},
      {"spitzenahnen", Make<TTopAncestorListPrinter>()},
      {"adressliste", Make<TAddressListPrinter>()},
      {"geburtsregister", Make<TBirthRegisterPrinter>()},
      {"sterberegister", Make<TDeathRegisterPrinter>()},
      {"heiratsregister", Make<TMarriageRegisterPrinter>()},
      {"ortsliste", Make<TPlaceListPrinter>()},
      {"namensliste", Make<TNameListPrinter>()},
      {"kalender", Make<TCalendarPrinter>()},
      {"fotoalbum", Make<TPhotoAlbumPrinter>()},
      {"karteikarte", Make<TCardPrinter>()},
      {"karteikarte-leer", Make<TEmptyCardPrinter>()},
      {"ofb", Make<TOfbPrinter>()},
  };
  return makers;
}

}  // namespace

std::unique_ptr<TListPrinter> MakeListPrinter(const std::string& name, TAhnenDB& db, const TConfiguration& config) {
  for (const auto& [n, maker] : Makers())
    if (n == name) return maker.make(db, config);
  // An unknown name makes no printer.
  return nullptr;
}

TListKind ListKindOf(const std::string& name) {
  for (const auto& [n, maker] : Makers())
    if (n == name) return maker.kind;
  // An unknown name gets a default TListKind, with both flags true.
  return {};
}

std::vector<std::string> ListPrinterNames() {
  std::vector<std::string> names;
  for (const auto& entry : Makers()) names.push_back(entry.first);
  return names;
}
