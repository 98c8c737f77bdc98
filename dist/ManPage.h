// The manual pages ovtool(1) and orvelin(1), written in German from the
// usage texts the programs print, so that page and usage never disagree.
#pragma once

#include <string>

// version: "6.0.15"; date: "2026-12-14".
std::string OvtoolManPage(const std::string& version, const std::string& date);
std::string OrvelinManPage(const std::string& version, const std::string& date);
// A text as troff reads it literally: backslashes, hyphens, and a dot or
// apostrophe at a line's start escaped.
std::string TroffText(const std::string& text);
