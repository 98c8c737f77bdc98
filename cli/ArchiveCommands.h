// "ovtool backup PROJEKTDATEI ARCHIV.zip [--teile GROESSE]" and "ovtool
// restore ARCHIV.zip ZIELVERZEICHNIS": what the archive windows do with all
// boxes checked (and the same code for pieces), printing their report.
// restore puts the media into ZIELVERZEICHNIS/media,
// takes pieces when given the ".Z0" one, and refuses to restore over a
// database already there (status 1 with the window's warning).
#pragma once

#include <string>
#include <vector>

extern const char* const kArchiveUsage;

// args after "backup"; 2 when they do not fit the usage.
int BackupCommand(const std::vector<std::string>& args);
int RestoreCommand(const std::string& archive, const std::string& targetDir);
