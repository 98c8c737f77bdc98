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

class TAhnenDB;
class TConfiguration;
class TListPrinter;

// The list printer of that name over db and config (which outlive it);
// nullptr for an unknown name.
std::unique_ptr<TListPrinter> MakeListPrinter(const std::string& name, TAhnenDB& db, const TConfiguration& config);
// The names MakeListPrinter knows, in the order of the print menu.
std::vector<std::string> ListPrinterNames();

// What a list is before a printer is made (ovtool refuses a command line
// before it opens the project): whether it writes a text file, and whether
// it takes persons by id where it fills itself by a search.
struct TListKind {
  bool textFile = true;
  bool takesDrops = true;
};
// The kind of the list of that name; a list of every kind for an unknown name.
TListKind ListKindOf(const std::string& name);
