#include "db/MergeFields.h"

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Sex.h"

namespace {

std::string DateText(const std::string& date, int qualifier) {
  if (!DateGiven(date)) return {};
  // A date kept for sorting only is still a value the user may want.
  return QualifierPrefix(qualifier) + FormatDate(date) + (qualifier == dqSortOnly ? " (nur zum Sortieren)" : "");
}

std::string SexText(int sex) {
  if (sex == sexMale) return "männlich";
  if (sex == sexFemale) return "weiblich";
  return {};
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  // Only blank lines are no comment.
  return text.find_first_not_of(" \n") == std::string::npos ? std::string() : text;
}

// A text field, and a date with its qualifier, by their members.
template <auto M>
TMergeField Text(const char* name, const char* label) {
  return {name, label, [](const TPersonDetail& p) { return std::string(p.*M); },
          [](TPersonDetail& into, const TPersonDetail& from) { into.*M = from.*M; }};
}
template <auto D, auto Q>
TMergeField Date(const char* name, const char* label) {
  return {name, label, [](const TPersonDetail& p) { return DateText(p.*D, p.*Q); },
          [](TPersonDetail& into, const TPersonDetail& from) {
            into.*D = from.*D;
            into.*Q = from.*Q;
          }};
}

}  // namespace

const std::vector<TMergeField>& MergeFields() {
  static const std::vector<TMergeField> fields = {
      Text<&TPersonDetail::Vorname>("Vorname", "Vorname"),
      Text<&TPersonDetail::Nachname>("Nachname", "Nachname"),
      Text<&TPersonDetail::Famname>("Famname", "Name durch Heirat"),
      {"Geschlecht", "Geschlecht", [](const TPersonDetail& p) { return SexText(p.Geschlecht); },
       [](TPersonDetail& into, const TPersonDetail& from) { into.Geschlecht = from.Geschlecht; }},
      Date<&TPersonDetail::Geburt, &TPersonDetail::GeburtZusatz>("Geburt", "Geburt"),
      Text<&TPersonDetail::GeburtOrt>("GeburtOrt", "Geburtsort"),
      Date<&TPersonDetail::Taufe, &TPersonDetail::TaufeZusatz>("Taufe", "Taufe"),
      Text<&TPersonDetail::TaufeOrt>("TaufeOrt", "Taufort"),
      Date<&TPersonDetail::Tod, &TPersonDetail::TodZusatz>("Tod", "Tod"),
      Text<&TPersonDetail::TodOrt>("TodOrt", "Sterbeort"),
      Text<&TPersonDetail::Todesursache>("Todesursache", "Todesursache"),
      Date<&TPersonDetail::Bestattung, &TPersonDetail::BestattungZusatz>("Bestattung", "Bestattung"),
      Text<&TPersonDetail::BestattungOrt>("BestattungOrt", "Bestattungsort"),
      Text<&TPersonDetail::Ort>("Ort", "Lebensort"),
      Text<&TPersonDetail::Buergerort>("Buergerort", "Bürgerort"),
      Text<&TPersonDetail::Beruf>("Beruf", "Beruf"),
      Text<&TPersonDetail::Ausbildung>("Ausbildung", "Ausbildung"),
      Text<&TPersonDetail::Religion>("Religion", "Religion"),
      Text<&TPersonDetail::KarteiNr>("KarteiNr", "KarteiNr."),
      Text<&TPersonDetail::Strasse>("Strasse", "Strasse"),
      Text<&TPersonDetail::PLZ>("PLZ", "PLZ"),
      Text<&TPersonDetail::AdressOrt>("AdressOrt", "Ort der Adresse"),
      Text<&TPersonDetail::Land>("Land", "Land"),
      Text<&TPersonDetail::Telefon>("Telefon", "Telefon"),
      {"Korrespondenz", "Korrespondenz",
       [](const TPersonDetail& p) { return p.Korrespondenz ? std::string("ja") : std::string(); },
       [](TPersonDetail& into, const TPersonDetail& from) { into.Korrespondenz = from.Korrespondenz; }},
      {"Kommentar", "Kommentar", [](const TPersonDetail& p) { return Lines(p.Kommentar); },
       [](TPersonDetail& into, const TPersonDetail& from) { into.Kommentar = from.Kommentar; }},
  };
  return fields;
}

const std::vector<TMergeSourceField>& MergeSourceFields() {
  static const std::vector<TMergeSourceField> fields = {
      {TSourceField::Quelle, "Quellen"},
      {TSourceField::GeburtQuelle, "Quelle der Geburt"},
      {TSourceField::TaufeQuelle, "Quelle der Taufe"},
      {TSourceField::TodQuelle, "Quelle des Todes"},
      {TSourceField::BestattungQuelle, "Quelle der Bestattung"},
  };
  return fields;
}

std::vector<TCitation> AddedCitations(const std::vector<TCitation>& kept, const std::vector<TCitation>& gone) {
  std::vector<TCitation> added;
  const auto same = [](const TCitation& a, const TCitation& b) { return a.source == b.source && a.page == b.page; };
  for (const TCitation& c : gone) {
    const auto in = [&](const std::vector<TCitation>& list) {
      for (const TCitation& k : list)
        if (same(k, c)) return true;
      return false;
    };
    if (in(kept) || in(added)) continue;
    added.push_back(c);
    added.back().id = 0;  // its row goes with the other person; it becomes a new one
  }
  return added;
}

const TMergeField* MergeFieldNamed(const std::string& name) {
  for (const TMergeField& f : MergeFields())
    if (name == f.name) return &f;
  return nullptr;
}

TMergeChoices DefaultMergeChoices(const TPersonDetail& kept, const TPersonDetail& gone) {
  TMergeChoices choices;
  for (const TMergeField& f : MergeFields()) choices.push_back(f.text(kept).empty() && !f.text(gone).empty());
  return choices;
}

TPersonDetail MergedFields(const TPersonDetail& kept, const TPersonDetail& gone, const TMergeChoices& choices) {
  TPersonDetail merged = kept;
  const auto& fields = MergeFields();
  for (std::size_t i = 0; i < fields.size() && i < choices.size(); ++i)
    if (choices[i]) fields[i].take(merged, gone);
  return merged;
}
