/*
 * Converts media file references and formats between the forms the 5.5 export stores and the forms
 * 7.0 expects. FileUriOf and FileOfUri turn stored paths into URI references and back, using a
 * percent-encoding pair and a scheme test that tells a URL from a drive letter. MediaTypeOf and
 * FormOfMediaType go through one table of extensions and types in both directions. MediaRecordTo7
 * uses both to rewrite each FILE of a media record, moving the record-level FORM and TITL below
 * every FILE.
 */
#include "exchange/gedcom/Ged7Files.h"

#include <algorithm>
#include <array>

#include "core/TextCase.h"

namespace {

// One row of the table: a lower-case extension and its media type; lookups compare lower-cased
// input against either column.
struct TMediaType {
  const char* extension;
  const char* type;
};

// The first extension of a type is the one given back for it.
constexpr std::array<TMediaType, 28> kTypes = {{
    {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"},      {"jpe", "image/jpeg"},     {"png", "image/png"},
    {"gif", "image/gif"},   {"bmp", "image/bmp"},        {"tif", "image/tiff"},     {"tiff", "image/tiff"},
    {"webp", "image/webp"}, {"svg", "image/svg+xml"},    {"tga", "image/x-tga"},    {"pcx", "image/x-pcx"},
    {"pdf", "application/pdf"}, {"mp3", "audio/mpeg"},   {"ogg", "audio/ogg"},      {"flac", "audio/flac"},
    {"m4a", "audio/mp4"},   {"wav", "audio/wav"},        {"mid", "audio/midi"},     {"mp4", "video/mp4"},
    {"mkv", "video/x-matroska"}, {"webm", "video/webm"}, {"mov", "video/quicktime"}, {"avi", "video/x-msvideo"},
    {"mpg", "video/mpeg"},  {"txt", "text/plain"},       {"htm", "text/html"},      {"html", "text/html"},
}};

// The unreserved characters of a URI; Encoded also keeps '/' and ':', so separators and a drive's
// colon pass through unescaped.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string Encoded(std::string_view path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c) || c == '/' || c == ':') {
      out += ch;
    } else {
      out += '%';
      // Every other byte becomes '%' and two upper-case hex digits: a blank, 0x20, gives "%20";
      // each byte of a multibyte character is escaped on its own.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A '%' counts only with two hex digits after it: "%41" gives 'A', while "%zz", or "%4" at the
    // end, is copied as it stands.
    const int hi = s[i] == '%' && i + 2 < s.size() + 0 ? HexValue(s[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(s[i + 2]) : -1;
    if (lo >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool IsDrive(std::string_view s) {
  return s.size() >= 2 && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')) && s[1] == ':';
}

// The scheme of a URI ("https"), empty when it has none.
std::string_view Scheme(std::string_view uri) {
  for (std::size_t i = 0; i < uri.size(); ++i) {
    const char c = uri[i];
    if (c == ':') return i > 1 ? uri.substr(0, i) : std::string_view();  // "c:" is a drive
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // A scheme starts with a letter and goes on with letters, digits, '+', '-' or '.'; any other
    // character before the colon, such as the '/' of "dir/a:b", means there is no scheme.
    if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return {};
  }
  return {};
}

}  // namespace

bool IsWebUri(std::string_view uri) {
  const std::string scheme = AnsiLowerCase(Scheme(uri));
  // Any scheme but file counts, so "mailto:x" is kept unchanged by both conversions.
  return !scheme.empty() && scheme != "file";
}

std::string FileUriOf(std::string_view stored) {
  if (IsWebUri(stored)) return std::string(stored);
  std::string path(stored);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.rfind("//", 0) == 0) return "file:" + Encoded(path);  // a share: file://server/...
  if (IsDrive(path)) return "file:///" + Encoded(path);
  if (!path.empty() && path[0] == '/') return "file://" + Encoded(path);
  return Encoded(path);
}

std::string FileOfUri(std::string_view uri) {
  if (IsWebUri(uri)) return std::string(uri);
  // The scheme is matched regardless of case, so "FILE:" is taken as well.
  if (uri.size() >= 5 && AnsiLowerCase(uri.substr(0, 5)) == "file:") {
    std::string_view rest = uri.substr(5);
    if (rest.rfind("//", 0) == 0) {
      rest.remove_prefix(2);
      // file:///path: an empty host; file://host/path: a share.
      if (rest.empty() || rest[0] != '/') return "//" + Decoded(rest);
    }
    std::string path = Decoded(rest);
    // An empty host leaves "/c:/x" here; dropping the first slash and turning slashes into
    // backslashes gives "c:\x".
    if (path.size() >= 3 && path[0] == '/' && IsDrive(path.substr(1))) {
      // A Windows path, with the separator such names are stored with.
      path.erase(0, 1);
      std::replace(path.begin(), path.end(), '/', '\\');
    }
    return path;
  }
  return Decoded(uri);
}

std::string MediaTypeOf(std::string_view fileName) {
  // Only the last path component is searched for a dot, so "a.b/readme" has no extension, while
  // "photo.JPG" gives image/jpeg after lower-casing.
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string ext = AnsiLowerCase(name.substr(dot + 1));
    for (const TMediaType& t : kTypes)
      if (ext == t.extension) return t.type;
  }
  return "application/octet-stream";
}

std::string FormOfMediaType(std::string_view mediaType) {
  const std::string type = AnsiLowerCase(mediaType);
  // A known type gives its first extension in the table, "tif" for image/tiff; an unknown one
  // gives its subtype without "x-", so "application/x-foo" gives "foo".
  for (const TMediaType& t : kTypes)
    if (type == t.type) return t.extension;
  const std::size_t slash = type.find('/');
  std::string sub = slash == std::string::npos ? type : type.substr(slash + 1);
  if (sub.rfind("x-", 0) == 0) sub.erase(0, 2);
  return sub;
}

void MediaRecordTo7(TGedLine& record, const std::function<std::string(const std::string&)>& uri) {
  std::string beside, title;  // a FORM and a TITL at the record's own level (5.5)
  // When several FORM or TITL lines sit at record level, the last one wins; all of them are then
  // removed, and their values are repeated below every FILE.
  for (const TGedLine& c : record.children) {
    if (c.Is("FORM")) beside = c.value;
    if (c.Is("TITL")) title = c.value;
  }
  std::erase_if(record.children, [](const TGedLine& c) { return c.Is("FORM") || c.Is("TITL"); });
  for (TGedLine& file : record.children) {
    if (!file.Is("FILE")) continue;
    // The stored name is kept before the value becomes a URI, because an empty FORM takes its
    // media type from this name.
    const std::string stored = file.value;
    file.value = uri ? uri(stored) : FileUriOf(stored);
    TGedLine* form = nullptr;
    for (TGedLine& c : file.children)
      if (c.Is("FORM")) form = &c;
    if (!form) {
      TGedLine made;
      made.level = file.level + 1;
      made.tag = "FORM";
      made.value = beside;
      file.children.insert(file.children.begin(), made);
      // The new FORM goes first among the FILE's lines and carries the record-level form, empty if
      // there was none; a bare extension such as "jpg" is then looked up as the name "x.jpg".
      form = &file.children.front();
    }
    // A form that is no media type yet is taken as the extension it names.
    if (form->value.find('/') == std::string::npos)
      form->value = MediaTypeOf(form->value.empty() ? stored : "x." + form->value);
    for (TGedLine& c : form->children)
      if (c.Is("TYPE")) {
        c.tag = "MEDI";
        c.value = AnsiUpperCase(c.value);
      }
    // The record-level title is added last, and only to a FILE that has no TITL of its own.
    if (!title.empty() && !file.Child("TITL")) {
      TGedLine made;
      made.level = file.level + 1;
      made.tag = "TITL";
      made.value = title;
      file.children.push_back(made);
    }
  }
}
