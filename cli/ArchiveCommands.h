// "ovtool backup PROJEKTDATEI ARCHIV.zip" and "ovtool restore ARCHIV.zip
// ZIELVERZEICHNIS": what the archive windows do with all boxes checked,
// printing their report. restore puts the media into ZIELVERZEICHNIS/media,
// takes pieces when given the ".Z0" one, and refuses to restore over a
// database already there (status 1 with the window's warning).
#pragma once

#include <string>

extern const char* const kArchiveUsage;

int BackupCommand(const std::string& projectFile, const std::string& archive);
int RestoreCommand(const std::string& archive, const std::string& targetDir);
