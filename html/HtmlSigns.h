// The genealogical signs as page markup, by the display options: plain
// characters, or with SpecialFont the characters of common fonts (dagger,
// triangle for the Jewish sign). Markup, ready to be written.
#pragma once

#include <string>

struct THtmlSigns {
  std::string birth = "*", baptism = "~", death = "+", burial = "=";
  std::string marriage = "oo", partnership = "o-o", divorce = "o|o";
};

THtmlSigns HtmlSignsFor(bool specialFont, bool juedisch);
// The signs of the open project's display options.
THtmlSigns CurrentHtmlSigns();
