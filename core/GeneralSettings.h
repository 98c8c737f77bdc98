// The values of the general settings dialog: read from the open database's
// configuration, and taken over into it in one fixed order (the change log
// is opened or closed at once, the read-only flag follows its rule). What
// reaches the project file is left to SaveSettings; nothing here writes.
#pragma once

#include <string>
#include <vector>

class TConfiguration;

struct TGeneralSettings {
  // "Allgemein"
  std::string titel;
  std::string mediaDir;
  bool logDBAktionen = true;
  bool nurLesen = false;
  bool useStartPerson = false;
  int startPerson = 0;
  bool grafikDialog = true;  // [GrafikOptionen] ShowDialog
  bool druckDialog = true;
  bool webDialog = true;
  bool tipps = true;  // option 8
  // "Personendatensicht"
  int standardRegister = 0;
  bool ansichtGross = false;
  std::string diversesTitel;
  std::vector<std::string> diversesListe;
  // "Baumsichten"
  int maxBaumGenerationen = 20;
  // "Daten"
  bool famNameAuto = true;
  bool famNameBeide = false;
  bool famNameListe = false;
  bool nachnameGross = false;
  bool datumJahr = false;
  bool alternativDatum = false;
  bool monatsname = false;
  std::string detailSeparator = ":";  // option 27
  std::string sourceSeparator = ";";  // option 28
  // "Spezial"
  bool juedischeZeichen = false;
  bool specialFont = false;
};

inline constexpr const char* kReadOnlyRefused =
    "Nur-Lesen-Zugriffsschutz kann nur gesetzt werden, wenn keine Personenansichten mehr offen sind!";

// The dialog's values as the configuration holds them; options 8, 27 and 28
// with their defaults.
TGeneralSettings ReadGeneralSettings(const TConfiguration& config);

// What the read-only rule did.
enum class TReadOnlyChange { None, Set, Refused, Cleared };

// Takes every value over. The read-only flag cannot be set while a person
// data view is open: it stays cleared and the information kReadOnlyRefused
// goes to the prompter. Cleared means the open person views must become
// editable. A change log that cannot be opened raises EConfiguration; the
// values after it are then not taken over.
TReadOnlyChange TakeOverGeneralSettings(TConfiguration& config, const TGeneralSettings& s, bool personViewOpen);
