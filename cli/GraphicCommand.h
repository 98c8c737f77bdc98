// "ovtool graphic PROJEKTDATEI --person ID [--art vorfahren|nachkommen]
// [--generationen N] [--ovg DATEI] [--svg DATEI] [--png DATEI] [--pdf DATEI]":
// builds and arranges an ancestor graphic with the project's graphic options
// (text measured as on the screen) and writes it; "ovtool graphic --datei
// DATEI.ovg [...]" reads a graphic file without a database and writes it
// again. The graphic file, the drawing area as an SVG or PNG picture, the
// tiled pages as a PDF. Prints the chart's counts and size (and the PDF's
// pages); texts cut to 255 bytes in the file are named on standard error.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kGraphicUsage =
    "  ovtool graphic PROJEKTDATEI --person ID [--art vorfahren|nachkommen] [--generationen N]\n"
    "              [--ovg DATEI] [--svg DATEI] [--png DATEI] [--pdf DATEI]\n"
    "  ovtool graphic --datei DATEI.ovg [--ovg DATEI] [--svg DATEI] [--png DATEI] [--pdf DATEI]\n"
    "                             Ahnengrafik aufbauen und anordnen oder Ahnengrafik-Datei lesen,\n"
    "                             Anzahl und Grösse ausgeben, als Ahnengrafik-Datei, Bild (SVG, PNG)\n"
    "                             oder gekachelte Seiten (PDF) schreiben\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int GraphicCommand(const std::vector<std::string>& args);
