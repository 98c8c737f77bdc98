#include "graphic/GraphSettings.h"

#include "core/Configuration.h"

namespace {

int InRange(int value, int low, int high, int def) { return value < low || value > high ? def : value; }

}  // namespace

TGraphSettings ReadGraphSettings(const TConfiguration& config) {
  TGraphSettings s;
  s.Orientation = InRange(config.GetOptionInt(0, s.Orientation), goTopDown, goRightLeft, s.Orientation);
  s.Numbering = config.GetOptionBool(1, s.Numbering);
  s.ColorMale = config.GetOptionInt(2, s.ColorMale);
  s.ColorFemale = config.GetOptionInt(3, s.ColorFemale);
  s.ColorUnknown = config.GetOptionInt(4, s.ColorUnknown);
  s.BorderStyle = InRange(config.GetOptionInt(5, s.BorderStyle), gbNone, gbShadow, s.BorderStyle);
  // A distance of 0 % or less would stack the generations on each other.
  s.GenerationPercent = InRange(config.GetOptionInt(6, s.GenerationPercent), 1, 9999, s.GenerationPercent);
  s.StartNumber = config.GetOption(10, "");
  s.AlwaysCardNumber = config.GetOptionBool(11, s.AlwaysCardNumber);
  s.PersonFilter = InRange(config.GetOptionInt(12, s.PersonFilter), 0, 2, 0);
  s.AlwaysDatabaseId = config.GetOptionBool(13, s.AlwaysDatabaseId);
  return s;
}
