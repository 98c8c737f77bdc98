// The file names of the person lists that the generators share, and the
// link table of a start page (two links a row).
#pragma once

#include <string>
#include <utility>
#include <vector>

class THtmlPage;

enum THtmlList { hlFirstName, hlFamilyName, hlPlace, hlCitizenship, hlOccupation, hlBirth, hlDeath, hlSource };

// "personenlisteNachVorname." + ext and the others.
std::string ListFileName(THtmlList list, const std::string& ext);
bool IsListFileName(const std::string& name, const std::string& ext);
// A centred table of (file, text) links, two in a row.
void WriteLinkTable(THtmlPage& page, const std::vector<std::pair<std::string, std::string>>& links);
