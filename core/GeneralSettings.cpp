#include "core/GeneralSettings.h"

#include "core/Configuration.h"
#include "core/Prompter.h"

namespace {

constexpr int kTipsOption = 8;
constexpr int kDetailSeparatorOption = 27;
constexpr int kSourceSeparatorOption = 28;

}  // namespace

TGeneralSettings ReadGeneralSettings(const TConfiguration& c) {
  TGeneralSettings s;
  s.titel = c.Titel;
  s.mediaDir = c.MediaDir;
  s.logDBAktionen = c.LogDBAktionen;
  s.nurLesen = c.NurLesen;
  s.useStartPerson = c.UseStartPerson;
  s.startPerson = c.StartPerson;
  s.grafikDialog = c.Grafik.ShowDialog;
  s.druckDialog = c.ShowDruckDialog;
  s.webDialog = c.ShowWebDialog;
  s.tipps = c.GetOptionBool(kTipsOption, true);
  s.standardRegister = c.StandardPersonenRegister;
  s.ansichtGross = c.PersonenAnsichtGross;
  s.diversesTitel = c.DiversesTitel;
  s.diversesListe = c.DiversesListe;
  s.maxBaumGenerationen = c.MaxBaumGenerationen;
  s.famNameAuto = c.FamNameAuto;
  s.famNameBeide = c.FamNameBeide;
  s.famNameListe = c.FamNameListe;
  s.nachnameGross = c.NachnameGross;
  s.datumJahr = c.DatumJahr;
  s.alternativDatum = c.AlternativDatum;
  s.monatsname = c.Monatsname;
  s.detailSeparator = c.GetOption(kDetailSeparatorOption, ":");
  s.sourceSeparator = c.GetOption(kSourceSeparatorOption, ";");
  s.juedischeZeichen = c.JuedischeZeichen;
  s.specialFont = c.SpecialFont;
  return s;
}

TReadOnlyChange TakeOverGeneralSettings(TConfiguration& c, const TGeneralSettings& s, bool personViewOpen) {
  c.Titel = s.titel;
  c.UseStartPerson = s.useStartPerson;
  c.StartPerson = s.startPerson;
  c.MediaDir = s.mediaDir;
  if (s.logDBAktionen != c.LogDBAktionen) c.SetChangeLogging(s.logDBAktionen);

  TReadOnlyChange change = TReadOnlyChange::None;
  bool nurLesen = s.nurLesen;
  if (nurLesen != c.NurLesen) {
    if (nurLesen && personViewOpen) {
      // An open view could go on writing what it holds.
      nurLesen = false;
      change = TReadOnlyChange::Refused;
      Prompter().Ask(PromptKind::Information, kReadOnlyRefused, PromptButtons::Ok);
    } else {
      change = nurLesen ? TReadOnlyChange::Set : TReadOnlyChange::Cleared;
    }
  }
  c.NurLesen = nurLesen;

  c.StandardPersonenRegister = s.standardRegister;
  c.PersonenAnsichtGross = s.ansichtGross;
  c.DiversesTitel = s.diversesTitel;
  c.DiversesListe = s.diversesListe;
  c.MaxBaumGenerationen = s.maxBaumGenerationen;
  c.FamNameAuto = s.famNameAuto;
  c.FamNameBeide = s.famNameBeide;
  c.FamNameListe = s.famNameListe;
  c.NachnameGross = s.nachnameGross;
  c.DatumJahr = s.datumJahr;
  c.Grafik.ShowDialog = s.grafikDialog;
  c.ShowDruckDialog = s.druckDialog;
  c.ShowWebDialog = s.webDialog;
  c.AlternativDatum = s.alternativDatum;
  c.Monatsname = s.monatsname;
  c.JuedischeZeichen = s.juedischeZeichen;
  c.SpecialFont = s.specialFont;
  c.SetOptionBool(kTipsOption, s.tipps);
  c.SetOption(kDetailSeparatorOption, s.detailSeparator);
  c.SetOption(kSourceSeparatorOption, s.sourceSeparator);
  return change;
}
