// The view settings of the ancestor graphic that live in numbered option
// slots of the project file (orientation, numbering, colours, border,
// generation distance, person filter, start number). A document copies them
// when it takes the configuration; values out of range read as the default.
#pragma once

#include <string>

class TConfiguration;

// Orientation of the generation axis, oldest to youngest person.
enum TGraphOrientation : int { goTopDown = 0, goLeftRight = 1, goBottomUp = 2, goRightLeft = 3 };
// Border of a person box.
enum TGraphBorder : int { gbNone = 0, gbLine = 1, gb3D = 2, gbShadow = 3 };

struct TGraphSettings {
  int Orientation = goTopDown;    // slot 0, 0..3
  bool Numbering = true;          // slot 1
  int ColorMale = 16764315;       // slot 2
  int ColorFemale = 10461183;     // slot 3
  int ColorUnknown = 12188669;    // slot 4
  int BorderStyle = gb3D;         // slot 5, 0..3
  int GenerationPercent = 100;    // slot 6
  std::string StartNumber;        // slot 10 ("Startnummer Proband")
  bool AlwaysCardNumber = false;  // slot 11
  int PersonFilter = 0;           // slot 12: 0 all, 1 only selected, 2 without selected
  bool AlwaysDatabaseId = false;  // slot 13

  bool operator==(const TGraphSettings&) const = default;
};

TGraphSettings ReadGraphSettings(const TConfiguration& config);
