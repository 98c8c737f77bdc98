// The program's help: one HTML page shipped beside the program, and the
// section (anchor) of it that answers a window's help context number.
// Context 0 and numbers without a section of their own give the contents.
#pragma once

#include <string>

inline constexpr int kHelpContents = 0;

// The help contexts of the windows. The exchange, print and archive windows,
// the helper list editor and the settings keep their long-standing numbers;
// the others are numbered beside them.
inline constexpr int kHelpPersonData = 10;    // person data view and its small dialogs
inline constexpr int kHelpSearch = 11;        // quick and extended search
inline constexpr int kHelpTrees = 12;         // ancestor and descendant tree
inline constexpr int kHelpFavourites = 13;    // favourites and history
inline constexpr int kHelpSelection = 14;     // the selected persons
inline constexpr int kHelpSources = 15;       // the sources window
inline constexpr int kHelpPersonPick = 16;    // "Person auswählen", the picker of an existing relative
inline constexpr int kHelpGraphic = 20;       // ancestor graphic, its options, objects and printing
inline constexpr int kHelpRelationship = 21;  // relationship calculator and its names
inline constexpr int kHelpDuplicates = 22;    // duplicate search
inline constexpr int kHelpPlausibility = 23;  // plausibility check
inline constexpr int kHelpStatistics = 24;    // statistics
inline constexpr int kHelpDatabase = 30;      // new database, database info, check and repair
inline constexpr int kHelpChangeLog = 31;     // change log viewer
inline constexpr int kHelpKeywords = 32;      // keyword index
inline constexpr int kHelpTipAndInfo = 33;    // tip of the day, about box
inline constexpr int kHelpGedcom = 44;        // GEDCOM export and import, field titles
inline constexpr int kHelpFoko = 45;
inline constexpr int kHelpTinyTafel = 46;
inline constexpr int kHelpTextExport = 47;
inline constexpr int kHelpHelperList = 54;
inline constexpr int kHelpSettings = 59;
inline constexpr int kHelpHtmlSheets = 60;     // person sheets and lists
inline constexpr int kHelpHtmlFamilyBook = 61;  // local family book
inline constexpr int kHelpHtmlAncestors = 62;   // ancestor lists
inline constexpr int kHelpHtmlViewer = 63;      // the page viewer
// The print windows carry 79 to 93 (their list's number); the print
// settings, the preview and the printer set-up follow.
inline constexpr int kHelpPrintSettings = 94;
inline constexpr int kHelpPreview = 95;
inline constexpr int kHelpPrinterSetup = 96;
inline constexpr int kHelpArchiveWrite = 102;
inline constexpr int kHelpArchiveRead = 103;
inline constexpr const char* kHelpFileName = "orvelin.html";

// The anchor of the page's section for a context, "" for the contents.
std::string HelpAnchor(int context);
// The help page for a program in programDir: "help/" beside it (the build
// tree), else "../share/orvelin/help/" (an install); "" when neither holds it.
std::string HelpPagePath(const std::string& programDir);
// The same for the running program.
std::string HelpPagePath();
