#include "analysis/KinshipWords.h"

namespace {

std::string Degree(int d) { return d == 1 ? "" : "," + std::to_string(d) + ".Grades"; }

}  // namespace

std::string KinGenerations(int g, const std::string& one, const std::string& two) {
  if (g == 1) return one;
  if (g == 2) return two;
  if (g == 3) return "Ur-" + two;
  return std::to_string(g - 2) + "xUr-" + two;
}

std::string KinAncestor(int g, bool female) {
  return KinGenerations(g, female ? "Mutter" : "Vater", female ? "Grossmutter" : "Grossvater");
}
std::string KinDescendant(int g, bool female) {
  if (g == 1) return KinChild(female);
  // Enkel (2), Ur-Enkel (3), 2xUr-Enkel (4), as the ancestors count.
  const std::string enkel = female ? "Enkelin" : "Enkel";
  return KinGenerations(g, KinChild(female), enkel);
}
std::string KinChild(bool female) { return female ? "Tochter" : "Sohn"; }
std::string KinSibling(bool female) { return female ? "Schwester" : "Bruder"; }
std::string KinUncle(int g, int d, bool female) {
  return KinGenerations(g, female ? "Tante" : "Onkel", female ? "Grosstante" : "Grossonkel") + Degree(d);
}
std::string KinNephew(int g, int d, bool female) {
  return KinGenerations(g, female ? "Nichte" : "Neffe", female ? "Grossnichte" : "Grossneffe") + Degree(d);
}
std::string KinCousin(int d, bool female) { return (female ? "Cousine" : "Cousin") + Degree(d); }

std::string BloodRelationName(int up, int down, bool female) {
  if (down == 0) return KinAncestor(up, female);
  if (up == 0) return KinDescendant(down, female);
  if (up == down) return up == 1 ? KinSibling(female) : KinCousin(up - 1, female);
  if (up > down) return KinUncle(up - down, down, female);
  return KinNephew(down - up, up, female);
}
