#include "html/StyleSheet.h"

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "html/HtmlFrame.h"

namespace {

// Layout shared by every style: a readable column on wide screens, tables
// that scroll instead of widening the page on a phone.
const char* kCommon = R"(html { -webkit-text-size-adjust:100%; }
body { margin:0 auto; padding:0.5em 1em; max-width:60em; line-height:1.4; color:#222222; background:#fdfcf8; }
img { max-width:100%; height:auto; }
a { color:#5a3d1e; }
a:visited { color:#7a5a3a; }
table { border-collapse:collapse; }
table.fotoalbum { margin:0 auto; }
td { vertical-align:top; padding:0.1em 0.3em; }
.center { text-align:center; }
.genealogiezeichen { font-family:serif; }
nav.backHome { text-align:right; margin:0.3em 0; }
nav.menu { margin:0.3em 0; padding:0.3em 0; border-bottom:1px solid #d8ccb8; }
nav.menu a { display:inline-block; margin:0.1em 0.8em 0.1em 0; padding:0.2em 0; }
nav.teile { margin:0.5em 0; text-align:center; }
nav.teile a, nav.teile b { display:inline-block; padding:0.1em 0.3em; }
a.backHome { font-size:0.8em; color:#444444; }
.separator { border:0; border-top:2px solid #c8bca8; width:80%; margin:0.8em auto; }
.spacer { height:0.4em; padding:0; }
.impressum { margin:0; font-size:0.8em; text-align:center; color:#555555; }
.impressum p { margin:0.3em 0; }
.verzeichnisindex { text-align:center; margin:0.5em 0; line-height:2; }
.verzeichnisindex a { display:inline-block; min-width:1.6em; }
.verzeichnistitle, .indextitle, .karteiblatttitle, .karteiblattsubtitle { text-align:center; }
.indexsection { text-align:center; }
ul.indexlinks { list-style:none; padding:0; margin:0 auto; max-width:46em; columns:2 18em; text-align:left; }
ul.indexlinks li { padding:0.15em 0; }
.verzeichnisitem { background-color:#555555; color:#ffffff; text-align:center; min-width:1.6em; margin:0.2em; }
.verzeichnis td { padding:0.1em 0.3em; }
.schluessel { display:inline-block; white-space:nowrap; margin:0 0.9em 0.2em 0; }
table.datumsliste { margin:0 auto; }
.listenitem { margin:0.6em 0 0.1em 0; }
h3.listenitem { border-bottom:1px solid #d8cfc0; }
td.listenitem, td.listenitemLast { padding:0; vertical-align:bottom; }
td.listenitemLast { border-bottom:1px dotted black; }
.listenitemLast { margin:0.6em 0 0.1em 0; white-space:nowrap; }
.verzeichnisEntry { padding-left:2em; }
.personen { margin-left:1.5em; }
.dekade { text-align:center; font-weight:bold; font-style:italic; padding-top:0.6em; }
.datum { text-align:right; white-space:nowrap; padding-right:0.8em; }
.karteiblatt { width:100%; }
.karteiblatt td.label { text-align:right; white-space:nowrap; }
td.fotoalbum { padding:0.5em; vertical-align:top; }
.fotocell { text-align:center; margin:0; }
.fotocell img { border:1px solid #888888; }
.fotocell figcaption { font-size:0.9em; }
.media td { padding:0.2em; }
.media img { border:1px solid #888888; }
.table-scroll { overflow-x:auto; }
table.vorfahren, table.personenliste, table.probanden, table.familie { width:100%; }
table.probandtitel td.inverseNumber { padding:0.1em 0.5em; }
table.vorfahren td.kekule { width:3.5em; text-align:right; font-weight:bold; padding-right:0.6em; }
table.vorfahren tr.generation td { font-weight:bold; padding-top:0.8em; border-bottom:1px solid #c8bca8; }
table.probanden td.nummer { text-align:right; }
tr.initiale td { padding-top:0.8em; }
tr.initiale .inverseNumber { display:inline-block; min-width:1.4em; padding:0.1em 0.4em; }
td.refs { width:40%; }
td.refs a { white-space:nowrap; }
table.familie { margin:0 0 0.8em 0; border-top:1px solid #d8ccb8; }
table.familie td.nr { width:3em; text-align:right; padding-right:0.6em; white-space:nowrap; }
table.familie td.famkopf { padding-top:0.4em; font-size:1.1em; }
ol.kinder { margin:0.1em 0; padding-left:1.8em; }
ul.beziehungen { margin:0.1em 0; padding-left:1.5em; }
table.ahnentafel { border-collapse:collapse; margin:0.2em 0; font-size:0.9em; }
table.ahnentafel td { border:1px solid #d8ccb8; padding:0.2em 0.4em; text-align:center; vertical-align:middle; }
table.ahnentafel td.proband { font-weight:bold; }
@media (max-width: 40em) {
  body { padding:0.3em 0.5em; }
  /* Only the sheet's own rows stack; the tables in its cells (partners,
     children, ancestors, media) stay tables, number beside name. */
  table.karteiblatt > tbody > tr > td, table.karteiblatt > tr > td { display:block; text-align:left; }
  table.karteiblatt > tbody > tr > td.label { text-align:left; padding-top:0.4em; }
  table.karteiblatt table td { display:table-cell; }
  .verzeichnisEntry { padding-left:1em; }
}
)";

const char* kStandard = R"(body { font-family:Arial,Helvetica,sans-serif; font-size:11pt; }
h1 { font-size:1.8em; font-weight:normal; margin:0.3em 0; }
h2 { font-size:1.6em; font-weight:normal; margin:0.3em 0; }
h3 { font-size:1.3em; font-weight:normal; margin:0.3em 0; }
h4 { font-size:1.1em; font-weight:normal; margin:0.3em 0; }
.feldname { font-style:italic; color:#555555; }
.nachname { font-weight:bold; }
.kommentar { font-style:italic; }
.inverseNumber { vertical-align:middle; text-align:center; font-size:1.6em; background-color:#666666; color:#ffffff; font-weight:bold; }
)";

const char* kAltmodisch = R"(body { font-family:'Baskerville Old Face',Baskerville,Georgia,serif; font-size:11pt; }
h1, h2, h3, h4 { font-weight:normal; margin:0.3em 0; }
.feldname { font-style:italic; }
.nachname { font-weight:bold; }
.kommentar { font-style:italic; }
.inverseNumber { vertical-align:middle; font-size:1.6em; background-color:#ffffff; color:#666666; font-weight:bold; }
)";

const char* kOrtsfamilienbuch =
    R"(body { font-family:'Baskerville Old Face',Baskerville,Georgia,serif; font-size:11pt; }
h1 { font-size:26px; margin:0.3em 0; }
h2, h3, h4 { margin:0.3em 0; }
.feldname { font-style:italic; }
.nachname { font-weight:bold; }
.beruf, .ausbildung { text-decoration:underline; }
.kommentar { font-style:italic; }
.inverseNumber { vertical-align:middle; font-size:1.6em; background-color:#ffffff; color:#666666; font-weight:bold; }
)";

const char* kAhnenliste = R"(body { font-family:Arial,Helvetica,sans-serif; font-size:10pt; }
h1 { font-size:18pt; font-weight:bold; margin:0.3em 0; }
h2 { font-size:15pt; font-weight:bold; margin:0.3em 0; }
h3 { font-size:13pt; font-weight:normal; margin:0.3em 0; }
h4 { font-size:11pt; font-weight:normal; margin:0.3em 0; }
.feldname { font-size:10pt; }
.nachname { font-weight:bold; }
.inverseNumber { vertical-align:middle; text-align:center; font-size:1.6em; background-color:#666666; color:#ffffff; font-weight:bold; }
)";

}  // namespace

int HtmlStyleNumber(const std::string& choice) {
  if (choice == "Altmodisch") return hsAltmodisch;
  if (choice == "Modern") return hsModern;
  if (choice == "Ortsfamilienbuch") return hsOrtsfamilienbuch;
  if (choice == "Ahnenliste") return hsAhnenliste;
  return hsStandard;
}

std::string StyleSheetText(int style) {
  std::string css = "/* Orvelin: Formatierung der HTML-Seiten */\n";
  css += kCommon;
  switch (style) {
    case hsStandard: css += kStandard; break;
    case hsAltmodisch: css += kAltmodisch; break;
    case hsOrtsfamilienbuch: css += kOrtsfamilienbuch; break;
    case hsAhnenliste: css += kAhnenliste; break;
    default: break;  // "Modern": the common part alone
  }
  return css;
}

bool WriteStyleSheet(const std::string& dir, int style, IPrompter& prompter) {
  const std::string path = IncludeTrailingSeparator(dir) + kStyleSheetName;
  const std::string css = StyleSheetText(style);
  // Every run uses the sheet, kept or written, so it is always the run's file.
  NoteHtmlFile(path);
  if (FileExists(path)) {
    if (ReadFileBytes(path) == css) return false;
    const std::string question =
        std::string("Die Datei ") + kStyleSheetName + " in " + dir + " ist bereits vorhanden. Soll sie ersetzt werden?";
    if (prompter.Ask(PromptKind::Confirmation, question, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  }
  WriteFileBytesAtomic(path, css);
  return true;
}
