/*
 * Builds the sign markup from two display flags, starting from the plain defaults of THtmlSigns
 * and replacing only the signs that each flag changes.
 */
#include "html/HtmlSigns.h"

#include "core/Configuration.h"

THtmlSigns HtmlSignsFor(bool specialFont, bool juedisch) {
  THtmlSigns s;
  if (juedisch) s.death = "^";
  if (specialFont) {
    s.death = juedisch ? "<span class=\"genealogiezeichen\">&#x25B2;</span>"
                       : "<span class=\"genealogiezeichen\">&#x2020;</span>";
    s.marriage = "&#x26AD;";
    s.partnership = "&#x26AF;";
    s.divorce = "&#x26AE;";
  }
  return s;
}

THtmlSigns CurrentHtmlSigns() {
  // Without a loaded configuration the plain defaults are used.
  return Config ? HtmlSignsFor(Config->SpecialFont, Config->JuedischeZeichen) : THtmlSigns{};
}
