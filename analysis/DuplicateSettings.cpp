/*
 * Maps the duplicate settings to and from configuration option slots. Load starts from Standard
 * and overwrites each relevance, both tolerance indexes and the points flag from their slots; any
 * value out of range falls back to its default. It also reads the name variants anew. Save writes
 * the same slots and then stores the options. ToleranceOf turns a tolerance index into its
 * tolerance.
 */
#include "analysis/DuplicateSettings.h"

#include "analysis/NameVariants.h"
#include "core/Configuration.h"

namespace {

// The option slot of each relevance list, in TDupSetting order.
constexpr std::array<int, kDupSettingCount> kSlots = {41, 44, 34, 43, 42, 45, 46, 38, 40, 37, 35, 36, 39, 47, 32, 33};
constexpr int kGeburtToleranceSlot = 48;
constexpr int kTodToleranceSlot = 49;
constexpr int kOnlyWithPointsSlot = 50;

// InRange(7, 5, 2) gives 2, and InRange(3, 5, 2) gives 3.
int InRange(int value, int count, int fallback) { return value >= 0 && value < count ? value : fallback; }

std::shared_ptr<const TNameVariants> BuiltInVariants() {
  // Built on the first call and shared by Standard and Empty from then on.
  static const auto variants = std::make_shared<const TNameVariants>(DefaultNameVariantLines());
  return variants;
}

}  // namespace

TTolerance ToleranceOf(int index) {
  // Indexes 0 to 3 set only the first member (3 to 90), and 4 to 7 only the second (1 to 30). at
  // throws std::out_of_range for any other index; loaded indexes are kept in 0 to 7 by InRange.
  static constexpr std::array<TTolerance, 8> kTolerances = {
      {{3, 0}, {10, 0}, {30, 0}, {90, 0}, {0, 1}, {0, 3}, {0, 10}, {0, 30}}};
  return kTolerances.at(static_cast<std::size_t>(index));
}

TDuplicateSettings TDuplicateSettings::Standard() {
  TDuplicateSettings s;
  s.relevance[dsNachnameKlang] = kMussIdentisch;
  s.relevance[dsVornameKlang] = kMussIdentisch;
  s.relevance[dsGeburt] = 3;
  s.variants = BuiltInVariants();
  return s;
}

TDuplicateSettings TDuplicateSettings::Empty(bool onlyWithPoints) {
  TDuplicateSettings s;
  s.onlyWithPoints = onlyWithPoints;
  s.variants = BuiltInVariants();
  return s;
}

TDuplicateSettings LoadDuplicateSettings(const TConfiguration& config) {
  TDuplicateSettings s = TDuplicateSettings::Standard();
  for (int i = 0; i < kDupSettingCount; ++i) {
    int& r = s.relevance[static_cast<std::size_t>(i)];
    // The standard value serves as the default when the slot is absent, and any value outside 0 to
    // 4 also keeps it.
    r = InRange(config.GetOptionInt(kSlots[static_cast<std::size_t>(i)], r), 5, r);
  }
  s.geburtTolerance = InRange(config.GetOptionInt(kGeburtToleranceSlot, 0), 8, 0);
  s.todTolerance = InRange(config.GetOptionInt(kTodToleranceSlot, 0), 8, 0);
  s.onlyWithPoints = config.GetOptionBool(kOnlyWithPointsSlot, true);
  s.variants = std::make_shared<const TNameVariants>(LoadNameVariants());
  return s;
}

void SaveDuplicateSettings(TConfiguration& config, const TDuplicateSettings& settings) {
  for (int i = 0; i < kDupSettingCount; ++i)
    config.SetOptionInt(kSlots[static_cast<std::size_t>(i)], settings.relevance[static_cast<std::size_t>(i)]);
  config.SetOptionInt(kGeburtToleranceSlot, settings.geburtTolerance);
  config.SetOptionInt(kTodToleranceSlot, settings.todTolerance);
  config.SetOptionBool(kOnlyWithPointsSlot, settings.onlyWithPoints);
  config.SaveOptions();
}
