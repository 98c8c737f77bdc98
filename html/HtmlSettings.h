// What the HTML generators read from the open project: the attributes chosen
// for HTML in the print settings, the numbered HTML options, the signs, the
// database title and the foot of every page. Read once per run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/LifeEvents.h"
#include "html/HtmlFrame.h"
#include "print/AttributeSet.h"
#include "print/PrintSettingsPages.h"

class IHtmlThumbnailer;
class TConfiguration;
struct TDruckListOptions;

struct THtmlSettings {
  TAttributeSet attributes;          // [DruckOFB] Attribut
  bool fotosZeigen = true;           // 14
  bool fotosKopieren = kFotosKopierenDefault;  // 15
  int fotoHoehe = 150;               // 16
  bool alleMedia = true;             // 17
  int fotoBreite = 150;              // 24
  int fotoSpalten = 4;               // 25
  bool zweispaltig = true;           // 26
  std::string quellenEbene = ":";    // 27
  std::string quellenTrenner = ";";  // 28
  bool specialFont = false;
  bool juedischeZeichen = false;
  std::string titel;
  THtmlFooter footer;
  THtmlCharset charset = THtmlCharset::Utf8;  // [HTML] Zeichensatz
  // Makes the thumbnails pictures are shown by (the windows and ovtool give
  // one); none: the pages show the originals.
  const IHtmlThumbnailer* thumbnails = nullptr;

  // Whether an attribute named as in the print settings ("Datenbank-Id",
  // "Kinder", ...) is chosen; an unknown name is not.
  bool Has(std::string_view attributeName) const;
};

THtmlSettings ReadHtmlSettings(const TConfiguration& config);
// The attribute numbers of the pages: the [DruckOFB] list the user chose,
// else its default with "Ehen, Partnerschaften" (25) after the parents.
std::vector<std::string> HtmlAttributeNumbers(const TDruckListOptions& druckOfb);
// The character set of the pages as the project file keeps it ([HTML]
// Zeichensatz); UTF-8 when missing or unknown.
THtmlCharset ReadHtmlCharset(const std::string& projectFile);
void StoreHtmlCharset(THtmlCharset charset, const std::string& projectFile);

// The signs written before dates, as markup (entities with SpecialFont).
std::string HtmlBirthSign(const THtmlSettings& s);
std::string HtmlBaptismSign(const THtmlSettings& s);
std::string HtmlDeathSign(const THtmlSettings& s);
std::string HtmlBurialSign(const THtmlSettings& s);
// One of the four above by its event.
std::string HtmlEventSign(const THtmlSettings& s, TLifeEvent event);
// The class of the span around an event's text: "geburt", "taufe", "tod", "bestattung".
const char* HtmlEventClass(TLifeEvent event);
std::string HtmlMarriageSign(const THtmlSettings& s);
std::string HtmlPartnershipSign(const THtmlSettings& s);
std::string HtmlDivorceSign(const THtmlSettings& s);
