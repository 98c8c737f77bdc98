// Names of archive entries a program may write to disk (against "zip slip":
// an entry named "../x" or "/etc/x" must not leave the target directory).
#pragma once

#include <string_view>

// A plain file name: not empty, no directory part (neither separator), not
// "." or "..", no drive (":"), no control character.
bool IsPlainEntryName(std::string_view name);
// A relative path of plain names separated by "/" ("media/foto.jpg").
bool IsPlainEntryPath(std::string_view path);
