/*
 * Moves the print settings between the configuration and the dialog's values. ReadPrintSettings
 * gathers the "Allgemein" record, the list record of each page (found through RecordOf), option 10
 * and the numbered HTML options into one TPrintSettings. TakeOverPrintSettings writes them back.
 * The TPrintPage number indexes both the lists array and the changed flags, so the enum's order
 * ties the two together. SectionOf names the project file section that AttributesChosen is asked
 * about for each page taken over.
 */
#include "print/PrintSettingsPages.h"

#include "core/Configuration.h"

namespace {

// The configuration's record behind each list page; null for "Allgemein".
template <class Config>
auto RecordOf(Config& c, int page) -> decltype(&c.DruckPerson) {
  // The return type is taken from DruckPerson, so every record listed here has that type;
  // ppAllgemein falls to the default and yields null.
  switch (page) {
    case ppKarteiblatt: return &c.DruckPerson;
    case ppPersonenlisten: return &c.DruckPersonList;
    case ppBaumlisten: return &c.DruckBaumList;
    case ppAllgListen: return &c.DruckAllgemeineList;
    case ppRegister: return &c.DruckRegister;
    case ppFotoalbum: return &c.DruckFotoalbum;
    case ppHtmlOfb: return &c.DruckOFB;
    default: return nullptr;
  }
}

// The project file's section of each list page.
const char* SectionOf(int page) {
  switch (page) {
    case ppKarteiblatt: return "DruckPerson";
    case ppPersonenlisten: return "DruckPersonList";
    case ppBaumlisten: return "DruckBaumList";
    case ppAllgListen: return "DruckAllgemeineList";
    case ppRegister: return "DruckRegister";
    case ppFotoalbum: return "DruckFotoalbum";
    // Every page not listed above, ppHtmlOfb included, gets "DruckOFB".
    default: return "DruckOFB";
  }
}

}  // namespace

// Only a stored 1 is mapped: 1 gives 100, while 75 stays 75 and 100 stays 100.
int PhotoRatioPercent(int stored) { return stored == 1 ? 100 : stored; }

TPrintSettings ReadPrintSettings(const TConfiguration& config) {
  const TConfiguration& c = config;
  TPrintSettings s;
  s.allgemein = c.DruckAllgemein;
  // The loop starts at ppKarteiblatt because RecordOf gives null for ppAllgemein, so
  // lists[ppAllgemein] keeps its default value.
  for (int page = ppKarteiblatt; page < kPrintPageCount; ++page) s.lists[page] = *RecordOf(c, page);
  // The card's ratio is normalised on reading, so the dialog never shows a stored 1.
  s.lists[ppKarteiblatt].SetPhotoRatio(PhotoRatioPercent(s.lists[ppKarteiblatt].PhotoRatio()));
  s.startNummer = c.GetOption(10, "");
  THtmlPrintOptions& h = s.html;
  h.fotosZeigen = c.GetOptionBool(14, true);
  h.fotosKopieren = c.GetOptionBool(15, kFotosKopierenDefault);
  h.fotoHoehe = c.GetOptionInt(16, 150);
  h.alleMedia = c.GetOptionBool(17, true);
  h.fotoBreite = c.GetOptionInt(24, 150);
  h.fotoSpalten = c.GetOptionInt(25, 3);
  h.zweispaltigeInfos = c.GetOptionBool(26, true);
  return s;
}

void TakeOverPrintSettings(const TPrintSettings& s, const std::array<bool, kPrintPageCount>& changed,
                           TConfiguration& c) {
  // Pages are written in this order, not the enum's order, and ppKarteiblatt comes last.
  static constexpr TPrintPage order[] = {ppPersonenlisten, ppBaumlisten, ppRegister,   ppAllgListen,
                                         ppFotoalbum,      ppHtmlOfb,    ppKarteiblatt};
  for (TPrintPage page : order) {
    if (!changed[page]) continue;
    TDruckListOptions& o = *RecordOf(c, page);
    // The whole record is replaced by the dialog's copy, so the assignments below override
    // whatever that copy carried.
    o = s.lists[page];
    // A list the user changed here is chosen from now on, as the file will say.
    o.AttributGiven = AttributesChosen(o, SectionOf(page));
    // Personenlisten always gets an indentation of 4 when it is taken over, whatever the dialog
    // held.
    if (page == ppPersonenlisten) c.DruckPersonList.Einruecken = 4;
    // The start number is written only when the Baumlisten page is flagged.
    if (page == ppBaumlisten) c.SetOption(10, s.startNummer);
  }
  // Only the number of copies depends on the flag; the sort flag, the margins and the header and
  // footer fonts below are written even when "Allgemein" is unchanged.
  if (changed[ppAllgemein]) c.DruckAllgemein.AnzCopy = s.allgemein.AnzCopy;
  TDruckAllgemeinOptions& a = c.DruckAllgemein;
  a.SortCopy = s.allgemein.SortCopy;
  a.RandLinks = s.allgemein.RandLinks;
  a.RandOben = s.allgemein.RandOben;
  a.RandRechts = s.allgemein.RandRechts;
  a.RandUnten = s.allgemein.RandUnten;
  a.kopfzeileFont = s.allgemein.kopfzeileFont;
  a.fusszeileFont = s.allgemein.fusszeileFont;
  const THtmlPrintOptions& h = s.html;
  // The HTML options are written every time, whichever pages are flagged.
  c.SetOptionBool(14, h.fotosZeigen);
  c.SetOptionBool(15, h.fotosKopieren);
  c.SetOptionInt(16, h.fotoHoehe);
  c.SetOptionInt(24, h.fotoBreite);
  c.SetOptionInt(25, h.fotoSpalten);
  c.SetOptionBool(26, h.zweispaltigeInfos);
  c.SetOptionBool(17, h.alleMedia);
}
