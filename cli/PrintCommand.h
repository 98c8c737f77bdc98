// "ovtool print PROJECTFILE LIST ...": prints a list as its print window
// would, for the persons given by id (in order) or those of the database's
// selection, into a PDF file or into the text file of the text-file mode.
// "spitzenahnen" runs the top-ancestor search instead and prints its status
// line. --generations N sets the generation limit of this run only. The
// searching lists (registers, address, place and name lists, calendar,
// photo album, local family book) search as their window's button does,
// with the window's controls as named options (cli/PrintListOptions), or
// take the persons given as if dropped; they print the search's status line.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kPrintUsage =
    "  ovtool print PROJEKTDATEI LISTE [--person ID]... [--selected] [--generations N]\n"
    "               [OPTIONEN DER LISTE] (--pdf DATEI | --text DATEI)\n"
    "                             Liste drucken, als PDF oder in die Textdatei; LISTE ist eine von\n"
    "                             personenliste, vorfahrenliste, vaterlinie, nachkommenliste,\n"
    "                             spitzenahnen (sucht die Spitzenahnen selbst), karteikarte,\n"
    "                             karteikarte-leer (nur --pdf), und die Listen, die ohne Personen\n"
    "                             selbst suchen (mit --person/--selected: die Personen wie\n"
    "                             hineingezogen):\n"
    "                             adressliste [--csv DATEI] (auch nur --csv)\n"
    "                             geburtsregister, sterberegister, heiratsregister [--suchtext T]\n"
    "                               [--vergleichen ganz|anfang|teil]\n"
    "                             ortsliste [--ohne-buergerort] [--ohne-wohnort] [--andere-orte]\n"
    "                               [--haeufigkeit]\n"
    "                             namensliste [--ohne-nachname] [--ohne-heiratsname] [--vorname]\n"
    "                               [--haeufigkeit]\n"
    "                             kalender [--jahr J] [--von-jahr J] [--bis-jahr J]\n"
    "                               [--ereignis geburt|tod] [--jubilaeen alle|5er|50er] (nur --pdf)\n"
    "                             fotoalbum\n"
    "                             ofb [--name T] [--ort T] [--buergerort T] [--vergleichen ganz|anfang|teil]\n"
    "                               [--geburt-nach JJJJ-MM-TT] [--geburt-vor JJJJ-MM-TT]\n"
    "                               [--sortierung datum|name] [--zuerst vorname|nachname]\n";

// args: everything after "print"; false for arguments that do not fit.
// Status 0, or 1 after a German message on standard error.
bool PrintCommand(const std::vector<std::string>& args, int& status);
