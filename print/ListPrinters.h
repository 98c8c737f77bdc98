// The printed lists by their names in lower case, as ovtool takes them and
// the print windows are made from: "personenliste", "vorfahrenliste",
// "vaterlinie", "nachkommenliste", "spitzenahnen", and the registers, lists,
// cards and local family book: "adressliste", "geburtsregister",
// "sterberegister", "heiratsregister", "ortsliste", "namensliste", "kalender",
// "fotoalbum", "karteikarte", "karteikarte-leer", "ofb".
#pragma once

#include <memory>
#include <string>
#include <vector>

class TListPrinter;

// The list printer of that name; nullptr for an unknown name.
std::unique_ptr<TListPrinter> MakeListPrinter(const std::string& name);
// The names MakeListPrinter knows, in the order of the print menu.
std::vector<std::string> ListPrinterNames();
