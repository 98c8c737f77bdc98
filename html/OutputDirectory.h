// The output directory of a generator run: made with its missing parents,
// and, when it already holds files the generator does not write itself,
// the user is asked before anything is written into it, so a run never
// overwrites someone's own pages unasked.
#pragma once

#include <functional>
#include <string>

class IPrompter;

// Tells whether a file name (no directory part) is one a generator writes.
using TOwnFileTest = std::function<bool(const std::string& name)>;

// Creates dir; EInOutError "Verzeichnis DIR konnte nicht erstellt werden!"
// when it does not exist afterwards. When it holds an entry that is neither
// an own file, "orvelin.css", the photo folder nor the sheets' folder, asks "Das Verzeichnis DIR
// enthält bereits andere Dateien. Sollen die HTML-Dateien trotzdem dort
// erstellt werden?" (Yes/No). False when the run must not go on.
bool PrepareOutputDirectory(const std::string& dir, const TOwnFileTest& isOwnFile, IPrompter& prompter);

// True for name == prefix + a decimal number + "." + ext (e.g. karteiblatt17.html).
bool IsNumberedPage(const std::string& name, const std::string& prefix, const std::string& ext);
