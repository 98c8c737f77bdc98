// The values the print settings dialog edits, read from the configuration
// and taken over into it: one record per page, the start number (option 10)
// and the HTML options. Taking over writes only pages marked as changed,
// apart from the parts of "Allgemein" and the HTML options that always go.
#pragma once

#include <array>
#include <string>

#include "core/ConfigRecords.h"

class TConfiguration;

// The dialog's pages in their order; the index is the page number callers pass.
enum TPrintPage {
  ppAllgemein,
  ppKarteiblatt,
  ppPersonenlisten,
  ppBaumlisten,
  ppAllgListen,
  ppRegister,
  ppFotoalbum,
  ppHtmlOfb,
  kPrintPageCount
};

// Published pages carry copies of their pictures unless the user says
// otherwise, so the folder stands alone once uploaded.
inline constexpr bool kFotosKopierenDefault = true;

// Numbered options 14, 15, 16, 17, 24, 25, 26 of the HTML output.
struct THtmlPrintOptions {
  bool fotosZeigen = true;        // 14
  bool fotosKopieren = kFotosKopierenDefault;  // 15
  int fotoHoehe = 150;            // 16
  bool alleMedia = true;          // 17
  int fotoBreite = 150;           // 24
  int fotoSpalten = 3;            // 25
  bool zweispaltigeInfos = true;  // 26

  bool operator==(const THtmlPrintOptions&) const = default;
};

struct TPrintSettings {
  TDruckAllgemeinOptions allgemein;
  // The list record each page from ppKarteiblatt to ppHtmlOfb edits.
  std::array<TDruckListOptions, kPrintPageCount> lists;
  std::string startNummer;  // option 10, as entered
  THtmlPrintOptions html;
};

// The photo ratio of the index card in percent: a stored 1 means 100.
int PhotoRatioPercent(int stored);

TPrintSettings ReadPrintSettings(const TConfiguration& config);
// The pages whose flag is set, in the order Personenlisten, Baumlisten (with
// option 10), Register, Allg. Listen, Fotoalbum, HTML/Web and Ortsfamilienbuch,
// Karteiblatt; "Personenlisten" sets its indentation to 4. Of "Allgemein" the
// copies only when flagged, the rest always; then the HTML options.
void TakeOverPrintSettings(const TPrintSettings& settings, const std::array<bool, kPrintPageCount>& changed,
                           TConfiguration& config);
