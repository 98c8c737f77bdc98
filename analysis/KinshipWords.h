// The German names of blood relatives by generation and degree, as the
// default naming rules and the naming of long chains write them: Vater,
// Grossvater, Ur-Grossvater, 2xUr-Grossvater; Onkel,2.Grades; Cousine,3.Grades.
#pragma once

#include <string>

// one (1 generation), two (2), "Ur-" + two (3), "2xUr-" + two (4), ...
std::string KinGenerations(int g, const std::string& one, const std::string& two);
std::string KinAncestor(int g, bool female);    // Vater, Grossvater, ...
std::string KinDescendant(int g, bool female);  // Sohn, Enkel, Ur-Enkel, ...
std::string KinChild(bool female);
std::string KinSibling(bool female);
// g generations above one's own, of degree d: Onkel, Grossonkel, Onkel,2.Grades.
std::string KinUncle(int g, int d, bool female);
std::string KinNephew(int g, int d, bool female);
std::string KinCousin(int d, bool female);

// What a person is who descends down generations from the ancestor that
// lies up generations above the other person (a common ancestor when both
// are above 0): named from the two distances alone, for any depth.
std::string BloodRelationName(int up, int down, bool female);
