// Checks over written pages, independent of the code that writes them:
// every local link and picture source resolves to a written file (and the
// anchor to an id on it), only the elements the generators use occur (a
// database text that slipped through unescaped shows up as a foreign
// element), every element opened is closed in order and no id occurs twice
// on a page, and HTML Tidy, where installed, finds no errors or warnings.
#pragma once

#include <string>
#include <vector>

// "page: link" for every local href or src of the .html files in dir and its
// folders that leads to no file, or to no element with the fragment as its
// id; a page's base link is followed as a browser follows it.
std::vector<std::string> BrokenLinks(const std::string& dir);
// "page: link" for every href or src of the .html files in dir that leads
// out of dir: a path that climbs above it, an absolute path, a file: or
// other local scheme (http and https excepted).
std::vector<std::string> LinksLeavingFolder(const std::string& dir);
// The names of elements in the page other than those the generators write
// (the search page's script element, exactly as written, included).
std::vector<std::string> ForeignElements(const std::string& pageText);
// True when the tidy program can be run.
bool TidyAvailable();
// Tidy's messages about the page (empty when it is clean); the status of
// tidy goes to status (0 clean, 1 warnings, 2 errors).
std::string TidyMessages(const std::string& path, int& status);

// "page: fault" for every element closed out of order or left open, every
// table row or cell outside its table or row, every id twice on a page.
std::vector<std::string> MarkupFaults(const std::string& dir);
// True when the page's bytes declare UTF-8.
bool DeclaredUtf8(const std::string& bytes);
// The page's text as UTF-8, decoded from the character set it declares.
std::string DecodePage(const std::string& bytes);
// The pages (*.html) of dir and its folders, by their paths from dir.
std::vector<std::string> PageNames(const std::string& dir);
// The text of a page of dir, decoded from its code page, lines ending in LF.
std::string PageText(const std::string& dir, const std::string& name);
