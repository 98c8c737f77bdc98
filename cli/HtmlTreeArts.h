// The arts "vorfahrenlisten" and "ofb" of "ovtool html": the ancestor pages
// and the local family book of the open project as their windows write them
// with the project's options, for all persons or those of selpers.lst;
// each prints the window's messages and gives the command's status.
#pragma once

#include <iosfwd>
#include <string>

#include "html/LivingPersons.h"

int AncestorListArt(const std::string& dir, bool selected, const TLivingOptions& living);
int FamilyBookArt(const std::string& dir, bool selected, const TLivingOptions& living);
// The line on living persons a run ends with; none when they are shown fully.
void PrintLivingHidden(std::ostream& out, const TLivingOptions& living, int hidden);
