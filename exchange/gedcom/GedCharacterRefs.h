// Characters a file's character set cannot hold, written as "&#N;" (as the
// export does for ANSI, ANSEL and code page 437): turned back into the
// characters. Only references to characters beyond ASCII are taken, since
// every set holds ASCII: "&#38;" in a text is left as written.
#pragma once

#include <string>

// In place; false when the text holds no such reference (left unchanged).
bool DecodeCharacterRefs(std::string& text);
