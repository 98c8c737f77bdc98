// The default naming rules: the former 265 lines in their order, with the
// names of collateral relatives by generation and degree, half relatives,
// step relatives and in-laws put between them where the order needs it.
// Phrases come from shortest paths, so every part of a phrase is a shortest
// path too: "Ehefrau von Vater" is never one's mother, and the rules may
// name it "Stiefmutter" wherever it stands.
#include <string>

#include "analysis/RelationRules.h"

namespace {

// The former sections: ancestors, descendants, collaterals, cousin degrees.
constexpr std::size_t kAncestorLines = 100;
constexpr std::size_t kDescendantLines = 100;

// Collateral names are generated up to these bounds: the first degree (uncle,
// nephew) over every generation the ancestor rules reach, higher degrees as
// far as the former cousin names went (8th degree).
constexpr int kMaxAncestor = 14;  // 12xUr-Grossvater
constexpr int kMaxDegreeReach = 9;

using TLines = std::vector<std::string>;

std::string Degree(int d) { return d == 1 ? "" : "," + std::to_string(d) + ".Grades"; }

// Vater (1), Grossvater (2), Ur-Grossvater (3), 2xUr-Grossvater (4), ...
std::string Generations(int g, const std::string& one, const std::string& two) {
  if (g == 1) return one;
  if (g == 2) return two;
  if (g == 3) return "Ur-" + two;
  return std::to_string(g - 2) + "xUr-" + two;
}

std::string Ancestor(int m, bool female) {
  return Generations(m, female ? "Mutter" : "Vater", female ? "Grossmutter" : "Grossvater");
}
std::string Child(bool female) { return female ? "Tochter" : "Sohn"; }
std::string Sibling(bool female) { return female ? "Schwester" : "Bruder"; }
// g generations above one's own, of degree d: Onkel, Grossonkel, Onkel,2.Grades.
std::string Uncle(int g, int d, bool female) {
  return Generations(g, female ? "Tante" : "Onkel", female ? "Grosstante" : "Grossonkel") + Degree(d);
}
std::string Nephew(int g, int d, bool female) {
  return Generations(g, female ? "Nichte" : "Neffe", female ? "Grossnichte" : "Grossneffe") + Degree(d);
}
std::string Cousin(int d, bool female) { return (female ? "Cousine" : "Cousin") + Degree(d); }

bool Named(int g, int d) { return g >= 1 && d >= 1 && (d == 1 ? g < kMaxAncestor : g + d <= kMaxDegreeReach); }

// "Sohn von <of>" and "Tochter von <of>" for both sexes of <of>.
void ChildOf(TLines& lines, const auto& of, const auto& name) {
  for (bool ofFemale : {false, true})
    for (bool female : {false, true}) lines.push_back(Child(female) + " von " + of(ofFemale) + " = " + name(female));
}

// Words the calculator puts in for a sibling who shares one parent only.
TLines HalfRelatives() {
  TLines lines;
  ChildOf(
      lines, [](bool f) { return f ? "Halbschwester" : "Halbbruder"; },
      [](bool f) { return f ? "Halbnichte" : "Halbneffe"; });
  for (const char* parent : {"Vater", "Mutter"}) {
    lines.push_back(std::string("Halbbruder von ") + parent + " = Halbonkel");
    lines.push_back(std::string("Halbschwester von ") + parent + " = Halbtante");
  }
  // The children of half siblings, reached from either side.
  for (const char* parent : {"Vater", "Mutter"}) {
    lines.push_back(std::string("Halbneffe von ") + parent + " = Halbcousin");
    lines.push_back(std::string("Halbnichte von ") + parent + " = Halbcousine");
  }
  ChildOf(
      lines, [](bool f) { return f ? "Halbtante" : "Halbonkel"; },
      [](bool f) { return f ? "Halbcousine" : "Halbcousin"; });
  return lines;
}

// Top down from the common ancestor: his child is one's sibling, uncle or
// great-uncle; the child of an uncle of degree d is one generation nearer and
// of degree d + 1, down to the cousin; the child of a sibling or cousin is a
// nephew, whose child is a great-nephew. These stand before the descendant
// rules, which would otherwise fold the line below the ancestor into an
// "Ur-Enkel" and lose the relatives on the way.
TLines Collaterals() {
  TLines lines;
  for (int m = 1; m <= kMaxAncestor; ++m)
    ChildOf(
        lines, [m](bool f) { return Ancestor(m, f); },
        [m](bool f) { return m == 1 ? Sibling(f) : Uncle(m - 1, 1, f); });
  for (int sum = 2; sum <= kMaxAncestor; ++sum)
    for (int g = sum - 1; g >= 1; --g) {
      const int d = sum - g;
      if (!Named(g, d)) continue;
      if (g == 1)
        ChildOf(
            lines, [d](bool f) { return Uncle(1, d, f); }, [d](bool f) { return Cousin(d, f); });
      else if (Named(g - 1, d + 1))
        ChildOf(
            lines, [g, d](bool f) { return Uncle(g, d, f); }, [g, d](bool f) { return Uncle(g - 1, d + 1, f); });
    }
  ChildOf(lines, Sibling, [](bool f) { return Nephew(1, 1, f); });
  for (int d = 1; Named(1, d + 1); ++d)
    ChildOf(
        lines, [d](bool f) { return Cousin(d, f); }, [d](bool f) { return Nephew(1, d + 1, f); });
  for (int sum = 2; sum <= kMaxAncestor; ++sum)
    for (int g = 1; g < sum; ++g) {
      const int d = sum - g;
      if (Named(g, d) && Named(g + 1, d))
        ChildOf(
            lines, [g, d](bool f) { return Nephew(g, d, f); }, [g, d](bool f) { return Nephew(g + 1, d, f); });
    }
  return lines;
}

// A parent's partner who is not one's parent, a partner's child who is not
// one's child, and their children. Before the former collaterals, so that
// the son of an aunt's husband stays "Stiefsohn von Tante" and is not
// taken for the son of an "Onkel".
TLines StepRelatives() {
  TLines lines;
  for (const char* parent : {"Vater", "Mutter"}) {
    lines.push_back(std::string("Ehemann von ") + parent + " = Stiefvater");
    lines.push_back(std::string("Ehefrau von ") + parent + " = Stiefmutter");
  }
  ChildOf(
      lines, [](bool f) { return f ? "Ehefrau" : "Ehemann"; }, [](bool f) { return f ? "Stieftochter" : "Stiefsohn"; });
  ChildOf(
      lines, [](bool f) { return f ? "Stiefmutter" : "Stiefvater"; },
      [](bool f) { return f ? "Stiefschwester" : "Stiefbruder"; });
  for (const char* parent : {"Vater", "Mutter"}) {
    lines.push_back(std::string("Stiefsohn von ") + parent + " = Stiefbruder");
    lines.push_back(std::string("Stieftochter von ") + parent + " = Stiefschwester");
  }
  return lines;
}

// Parents and children of one's partner, and brothers- and sisters-in-law
// through a partner or a sibling (full or half) in the cases the former
// rules left out.
TLines InLaws() {
  TLines lines;
  for (const char* partner : {"Ehemann", "Ehefrau"}) {
    lines.push_back(std::string("Vater von ") + partner + " = Schwiegervater");
    lines.push_back(std::string("Mutter von ") + partner + " = Schwiegermutter");
  }
  for (const char* child : {"Tochter", "Sohn"}) {
    lines.push_back(std::string("Ehemann von ") + child + " = Schwiegersohn");
    lines.push_back(std::string("Ehefrau von ") + child + " = Schwiegertochter");
  }
  for (const char* sibling : {"Bruder", "Schwester", "Halbbruder", "Halbschwester"})
    for (const char* partner : {"Ehemann", "Ehefrau"}) {
      const bool female = std::string(partner) == "Ehefrau";
      const std::string name = female ? "Schwägerin" : "Schwager";
      lines.push_back(std::string(partner) + " von " + sibling + " = " + name);
      const bool siblingFemale = std::string(sibling).find("chwester") != std::string::npos;
      lines.push_back(std::string(sibling) + " von " + partner + " = " + (siblingFemale ? "Schwägerin" : "Schwager"));
    }
  return lines;
}

TLines Defaults() {
  const TLines& former = FormerRelationNameLines();
  TLines lines(former.begin(), former.begin() + kAncestorLines);
  const auto add = [&lines](const TLines& more) { lines.insert(lines.end(), more.begin(), more.end()); };
  add(HalfRelatives());
  add(Collaterals());
  lines.insert(lines.end(), former.begin() + kAncestorLines, former.begin() + kAncestorLines + kDescendantLines);
  add(StepRelatives());
  lines.insert(lines.end(), former.begin() + kAncestorLines + kDescendantLines, former.end());
  add(InLaws());
  return lines;
}

}  // namespace

const std::vector<std::string>& DefaultRelationNameLines() {
  static const std::vector<std::string> kLines = Defaults();
  return kLines;
}
