// What the duplicate search compares and how much each agreement counts:
// sixteen relevance choices (0 not checked, 1 to 3 points, 4 "must be
// identical"), the two tolerances of the date ranges and whether pairs
// without points are listed. Kept in the project's option slots 34 to 50,
// the two sound-alike names in the free slots 32 and 33.
#pragma once

#include <array>
#include <memory>

class TConfiguration;
class TNameVariants;

// The relevance lists, in the order of TDuplicateSettings::relevance.
enum TDupSetting : int {
  dsNachname,         // nachnameCB
  dsWorteNachname,    // worteNachnameCB
  dsVorname,          // vornameCB
  dsWorteVorname,     // worteVornameCB
  dsLebensort,        // lebensortCB
  dsWorteLebensort,   // worteLebensortCb
  dsBuergerort,       // buergerortCb
  dsWorteBuergerort,  // worteBuergerortCb
  dsGeburt,           // geburtCb
  dsTod,              // todCb
  dsWorteGeburt,      // worteGeburtCb
  dsWorteTod,         // worteTodCB
  dsGeburtNear,       // geburtNearCb
  dsTodNear,          // todNearCb
  dsNachnameKlang,    // nachnameKlangCB: same Kölner Phonetik code
  dsVornameKlang,     // vornameKlangCB
  kDupSettingCount
};

// Relevance indexes of the lists.
inline constexpr int kNichtPruefen = 0;
inline constexpr int kMussIdentisch = 4;

// The entries of the relevance lists and of the tolerance lists, by index.
inline constexpr std::array<const char*, 5> kRelevanceNames = {
    "Nicht überprüfen", "Relevanz tief (1)", "Relevanz mittel (2)", "Relevanz hoch (3)", "Muss identisch sein"};
inline constexpr std::array<const char*, 8> kToleranceNames = {"3 Tage", "10 Tage", "1 Monat",  "3 Monate",
                                                               "1 Jahr", "3 Jahre", "10 Jahre", "30 Jahre"};
// What a tolerance index allows: days for "3 Tage" to "3 Monate" (30 and
// 90 days), calendar years for "1 Jahr" to "30 Jahre": with "1 Jahr" the
// births of 1850 and 1851 agree whatever their days.
struct TTolerance {
  int days = 0;
  int years = 0;  // > 0: the years of the two dates differ by at most this
};
TTolerance ToleranceOf(int index);

struct TDuplicateSettings {
  std::array<int, kDupSettingCount> relevance{};  // 0 to 4 each
  int geburtTolerance = 0;                        // index into kToleranceNames
  int todTolerance = 0;
  bool onlyWithPoints = true;  // showOnlyRelevanzPunkte
  // The first-name variants "Vorname klingt gleich" accepts; none when null.
  std::shared_ptr<const TNameVariants> variants;

  // Both names must sound alike (which identical names do), the same birth
  // gives 3 points: Meier and Mayer born the same day are listed. With the
  // built-in name variants.
  static TDuplicateSettings Standard();
  // Every list "Nicht überprüfen", both tolerances "3 Tage"; onlyWithPoints
  // as given (clearing the lists leaves the check box alone). With the
  // built-in name variants.
  static TDuplicateSettings Empty(bool onlyWithPoints);
};

// The standard settings overlaid by the stored slots; a slot that is
// missing, no number or out of its list's range keeps the standard value.
// The name variants are the user's table (LoadNameVariants).
TDuplicateSettings LoadDuplicateSettings(const TConfiguration& config);
// Writes the seventeen slots and the project file's options.
void SaveDuplicateSettings(TConfiguration& config, const TDuplicateSettings& settings);
