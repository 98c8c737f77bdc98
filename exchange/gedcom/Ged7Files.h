// FILE and FORM of GEDCOM 7.0: a file is a URI reference (percent-encoded,
// "file://" for an absolute path), its FORM a media type ("image/jpeg").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "exchange/gedcom/GedcomLine.h"

// A stored media name as a URI reference: an absolute path (also "C:\...")
// as "file:///...", a relative one with "/" as separator; a URL ("https:")
// stays as it is.
std::string FileUriOf(std::string_view stored);
// The file a URI reference names: "file:///unix" gives "/unix",
// "file:///c:/x" "c:\\x", "file://server/share" "//server/share", a relative
// reference its decoded path; a URL of another scheme stays as it is.
std::string FileOfUri(std::string_view uri);
// True for a URL of another scheme than file ("https://...").
bool IsWebUri(std::string_view uri);

// The media type of a file name by its extension, "application/octet-stream"
// for an unknown one.
std::string MediaTypeOf(std::string_view fileName);
// The extension 5.5 writes as FORM for a media type ("jpg" for image/jpeg;
// otherwise the subtype).
std::string FormOfMediaType(std::string_view mediaType);

// A media record of a 5.5 file, kept as it came, in 7.0 form: each FILE a
// URI (uri, or FileUriOf) with its FORM a media type below it, also where
// 5.5 put FORM beside FILE; FORM's TYPE as MEDI.
void MediaRecordTo7(TGedLine& record, const std::function<std::string(const std::string&)>& uri);
