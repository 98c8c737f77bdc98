// The arts "vorfahrenlisten" and "ofb" of "ovtool html": the ancestor pages
// and the local family book of the open project as their windows write them
// with the project's options, for all persons or those of selpers.lst;
// each prints the window's messages and gives the command's status.
#pragma once

#include <string>

int AncestorListArt(const std::string& dir, bool selected);
int FamilyBookArt(const std::string& dir, bool selected);
