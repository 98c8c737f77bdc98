// Escaping for every place a text from the database can take in a page:
// element text, attribute value, a part of a URL or an anchor name. Every
// generator writes database texts through these and nowhere else. Control
// characters that HTML forbids are dropped; everything else is kept (the page
// encoder turns what its character set lacks into numeric references).
#pragma once

#include <string>
#include <string_view>

// Element text: & < > become references, so a text never opens markup.
std::string HtmlText(std::string_view text);
// Attribute value inside double quotes: & < > " ' become references.
std::string HtmlAttr(std::string_view text);
// The same appended to out: a page is built in one string, without a string
// per escaped text.
void AppendHtmlText(std::string& out, std::string_view text);
void AppendHtmlAttr(std::string& out, std::string_view text);
// text escaped in a span of the class cssClass (a name of the style sheet);
// nothing at all when the text escapes to nothing.
void AppendHtmlTextSpan(std::string& out, std::string_view cssClass, std::string_view text);
// One part of a URL (a file name, a fragment): every byte outside the
// unreserved characters A-Z a-z 0-9 - . _ ~ becomes %XX of its UTF-8 bytes.
std::string UrlPart(std::string_view text);
// A relative path with '/' between its parts, each part as UrlPart.
std::string UrlPath(std::string_view path);
void AppendUrlPath(std::string& out, std::string_view path);
// The id of an anchor for a key: the same text as the fragment of a link
// to it (UrlPart), so both sides match byte for byte and are plain ASCII.
// An empty key gets "_" so that an anchor never has an empty id.
std::string AnchorName(std::string_view key);
// A script string literal in double quotes, pure ASCII: quotes, backslash,
// controls, < > & and every character beyond ASCII become \uXXXX escapes
// (pairs beyond the basic plane), so a text can neither end the string nor
// a script, whatever the file's character set.
std::string ScriptString(std::string_view text);
