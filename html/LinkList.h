// The links of a start page to the pages a run wrote: a heading and a list
// of (file, text) links, left out when there are none. Texts are plain.
#pragma once

#include <string>
#include <utility>
#include <vector>

class THtmlPage;

void WriteLinkList(THtmlPage& page, const std::string& heading,
                   const std::vector<std::pair<std::string, std::string>>& links);
