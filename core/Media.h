// Media files of persons: their kind by extension and how a stored name maps
// to a file. Stored names are absolute ("/...", "\...", "C:\...") or relative
// to the process-wide mediaDir; both separators are accepted in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a printout or a page shows in the place of a picture that cannot be
// loaded, beside its caption.
inline constexpr const char* kPictureNotFound = "Bild nicht gefunden";

// "Video", "Ton", "Bild" or "?" by the extension, ignoring its case. The
// old formats are known, and besides them today's: "Bild" is every format
// Qt's image plugins read, "Ton" MP3, OGG, FLAC, M4A, "Video" MP4, MKV, WEBM,
// MOV. The list is fixed here, so that the tables, ovtool and the windows
// agree whatever plugins a process has loaded.
std::string MediaKind(std::string_view fileName);
// True for the extensions of MediaKind "Bild".
bool IsImageFile(std::string_view fileName);
// The extensions of a kind ("Bild", "Ton", "Video"; empty for any other), in
// upper case without the dot, the old formats first.
const std::vector<std::string>& MediaExtensions(std::string_view kind);
// Begins with "/" or "\", or holds ":\" (a Windows drive or share).
bool IsAbsoluteMediaName(std::string_view name);
// Empty stays empty, an absolute name stays as it is, a relative one is
// joined to mediaDir with its separators turned into mediaDir's own.
std::string MediaFullPath(std::string_view name);
// The path relative to mediaDir, with ".." steps for a file outside it; a
// path under another root (another drive) or a relative one stays as it is.
std::string MediaRelativePath(std::string_view path);
