// The default naming rules: the former 265 lines in their order, with the
// names of collateral relatives by generation and degree, half relatives,
// step relatives and in-laws put between them where the order needs it.
// Phrases come from shortest paths, so every part of a phrase is a shortest
// path too: "Ehefrau von Vater" is never one's mother, and the rules may
// name it "Stiefmutter" wherever it stands.
#include <string>

#include "analysis/KinshipWords.h"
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

bool Named(int g, int d) { return g >= 1 && d >= 1 && (d == 1 ? g < kMaxAncestor : g + d <= kMaxDegreeReach); }

// "Sohn von <of>" and "Tochter von <of>" for both sexes of <of>.
void ChildOf(TLines& lines, const auto& of, const auto& name) {
  for (bool ofFemale : {false, true})
    for (bool female : {false, true}) lines.push_back(KinChild(female) + " von " + of(ofFemale) + " = " + name(female));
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
        lines, [m](bool f) { return KinAncestor(m, f); },
        [m](bool f) { return m == 1 ? KinSibling(f) : KinUncle(m - 1, 1, f); });
  for (int sum = 2; sum <= kMaxAncestor; ++sum)
    for (int g = sum - 1; g >= 1; --g) {
      const int d = sum - g;
      if (!Named(g, d)) continue;
      if (g == 1)
        ChildOf(
            lines, [d](bool f) { return KinUncle(1, d, f); }, [d](bool f) { return KinCousin(d, f); });
      else if (Named(g - 1, d + 1))
        ChildOf(
            lines, [g, d](bool f) { return KinUncle(g, d, f); }, [g, d](bool f) { return KinUncle(g - 1, d + 1, f); });
    }
  ChildOf(lines, KinSibling, [](bool f) { return KinNephew(1, 1, f); });
  for (int d = 1; Named(1, d + 1); ++d)
    ChildOf(
        lines, [d](bool f) { return KinCousin(d, f); }, [d](bool f) { return KinNephew(1, d + 1, f); });
  for (int sum = 2; sum <= kMaxAncestor; ++sum)
    for (int g = 1; g < sum; ++g) {
      const int d = sum - g;
      if (Named(g, d) && Named(g + 1, d))
        ChildOf(
            lines, [g, d](bool f) { return KinNephew(g, d, f); }, [g, d](bool f) { return KinNephew(g + 1, d, f); });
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

// Relatives through two marriages or a step-parent for whom German has one
// word, and the partners of uncles, aunts, nephews and nieces beyond the
// first degree (the former rules call an aunt's husband "Onkel" without
// more; further out the word says he is no blood relative).
TLines CompoundInLaws() {
  TLines lines;
  for (const char* partner : {"Ehemann", "Ehefrau"}) {
    const std::string of = std::string(" von ") + partner + " = ";
    lines.push_back("Stiefvater" + of + "Stiefschwiegervater");
    lines.push_back("Stiefmutter" + of + "Stiefschwiegermutter");
    lines.push_back("Schwager" + of + "Schwippschwager");
    lines.push_back("Schwägerin" + of + "Schwippschwägerin");
  }
  lines.push_back("Ehemann von Schwägerin = Schwippschwager");
  lines.push_back("Ehefrau von Schwager = Schwippschwägerin");
  for (const char* stepChild : {"Stiefsohn", "Stieftochter"}) {
    lines.push_back(std::string("Ehemann von ") + stepChild + " = Stiefschwiegersohn");
    lines.push_back(std::string("Ehefrau von ") + stepChild + " = Stiefschwiegertochter");
  }
  for (const char* child : {"Sohn", "Tochter"}) {
    lines.push_back(std::string("Schwiegervater von ") + child + " = Gegenschwiegervater");
    lines.push_back(std::string("Schwiegermutter von ") + child + " = Gegenschwiegermutter");
  }
  for (const char* childInLaw : {"Schwiegersohn", "Schwiegertochter"}) {
    lines.push_back(std::string("Vater von ") + childInLaw + " = Gegenschwiegervater");
    lines.push_back(std::string("Mutter von ") + childInLaw + " = Gegenschwiegermutter");
  }
  for (int g = 1; g < kMaxAncestor; ++g)
    for (int d = 1; Named(g, d); ++d) {
      if (g == 1 && d == 1) continue;
      lines.push_back("Ehemann von " + KinUncle(g, d, true) + " = " + KinUncle(g, d, false) + "(angeheiratet)");
      lines.push_back("Ehefrau von " + KinUncle(g, d, false) + " = " + KinUncle(g, d, true) + "(angeheiratet)");
      for (const char* partner : {"Ehemann", "Ehefrau"})
        for (bool female : {false, true})
          lines.push_back(KinNephew(g, d, female) + " von " + partner + " = " + KinNephew(g, d, female) +
                          "(angeheiratet)");
    }
  return lines;
}

// The defaults before the compound in-law words came.
TLines DefaultsWithoutCompounds() {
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

TLines Defaults() {
  TLines lines = DefaultsWithoutCompounds();
  const TLines more = CompoundInLaws();
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

}  // namespace

bool DefaultRulesNameBloodLine(int up, int down) {
  if (up == 0 || down == 0) return up + down <= kMaxAncestor;
  if (up == down) return up == 1 || Named(1, up - 1);
  return up > down ? Named(up - down, down) : Named(down - up, up);
}

const std::vector<std::string>& EarlierDefaultRelationNameLines() {
  static const std::vector<std::string> kLines = DefaultsWithoutCompounds();
  return kLines;
}

const std::vector<std::string>& DefaultRelationNameLines() {
  static const std::vector<std::string> kLines = Defaults();
  return kLines;
}
