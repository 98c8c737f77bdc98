// "ovtool html PROJEKTDATEI ZIELVERZEICHNIS [--art ART] [--selected] ...":
// the HTML pages as their generator window writes them, with the window's
// choices as options, for all persons or those of selpers.lst, living
// persons with their name only unless shown fully; prints the window's
// messages. A folder holding other pages is written into only with
// --ersetzen.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kHtmlUsage =
    "  ovtool html PROJEKTDATEI ZIELVERZEICHNIS [--art karteiblaetter|vorfahrenlisten|ofb] [--selected]\n"
    "                             [--lebende-zeigen] [--lebende-anonym] [--lebend-jahre N]\n"
    "                             [--generation-jahre N] [--stil STIL] [--endung htm|html]\n"
    "                             [--homepage URL] [--zeichensatz utf-8|windows-1252] [--ersetzen]\n"
    "                             [--ort ORT;ORT...] [--fotos-kopieren ja|nein]\n"
    "                             HTML-Seiten erstellen (Karteiblätter und Listen, Vorfahrenlisten,\n"
    "                             Ortsfamilienbuch); lebende Personen nur mit Namen, ausser mit\n"
    "                             --lebende-zeigen; --lebende-anonym: \"Lebende Person\" statt Name;\n"
    "                             lebend gilt, wer ohne Tod weniger als N Jahre (110) vor heute\n"
    "                             geboren ist; bei Eltern N plus eine Generation (45);\n"
    "                             STIL: Standard, Altmodisch, Ortsfamilienbuch, Ahnenliste;\n"
    "                             --ort: Orte ohne Eintrag im Ortsverzeichnis (nur --art ofb);\n"
    "                             --ersetzen: auch in ein Verzeichnis mit anderen Seiten schreiben;\n"
    "                             --fotos-kopieren: Originale der Bilder ins Verzeichnis (Vorgabe ja)\n";

int HtmlCommand(const std::vector<std::string>& args);
