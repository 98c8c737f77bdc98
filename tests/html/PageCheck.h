// Checks over a directory of generated pages, as a browser would meet
// them: every local link (href, src) leads to a file that exists and, with
// a fragment, to an element of that id there; every element opened is
// closed in order; no id occurs twice on a page. Each finding is one line
// naming the page; no finding means the pages pass.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> BrokenLinks(const std::string& dir);
std::vector<std::string> MarkupFaults(const std::string& dir);
// The pages (*.html) of dir, by name.
std::vector<std::string> PageNames(const std::string& dir);
// The text of a page, decoded from its character set to UTF-8, lines
// ending in LF.
std::string PageText(const std::string& dir, const std::string& name);
