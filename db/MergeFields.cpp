/*
 * Describes the person fields that a merge compares and how each is shown, taken over or joined,
 * and turns the user's choices into the merged record. MergeFields builds the table once;
 * DefaultMergeChoices and MergedValues walk it by index, so a choices vector lines up with the
 * table's order. MergedValues starts from the kept record, applies each choice, and gathers
 * differing values that would otherwise be lost into aside entries or joined notes.
 * AddedCitations, MergeDateText and JoinedCommentMarker serve the marriage merge as well.
 */
#include "db/MergeFields.h"

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Sex.h"

namespace {

std::string SexText(int sex) {
  if (sex == sexMale) return "männlich";
  if (sex == sexFemale) return "weiblich";
  return {};
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  // The separator depends on the text so far, so leading empty lines add nothing: {"", "a"} gives
  // "a".
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  // Only blank lines are no comment.
  return text.find_first_not_of(" \n") == std::string::npos ? std::string() : text;
}

// A text field, and a date with its qualifier, by their members; the
// entry that keeps a differing value is titled after the field.
template <auto M>
TMergeField Text(const char* name, const char* label, const char* aside) {
  // A joined text field goes through JoinedText: "Bern" and "Basel" give "Bern / Basel".
  return {name,
          label,
          [](const TPersonDetail& p) { return std::string(p.*M); },
          [](TPersonDetail& into, const TPersonDetail& from) { into.*M = from.*M; },
          [](TPersonDetail& into, const TPersonDetail& from) { into.*M = JoinedText(into.*M, from.*M); },
          aside};
}
template <auto D, auto Q>
TMergeField Date(const char* name, const char* label, const char* aside) {
  // A date has no join, so a Both choice falls back to Kept; take copies the date and its
  // qualifier together, and the last field marks the entry as a date for Aside.
  return {name,
          label,
          [](const TPersonDetail& p) { return MergeDateText(p.*D, p.*Q); },
          [](TPersonDetail& into, const TPersonDetail& from) {
            into.*D = from.*D;
            into.*Q = from.*Q;
          },
          nullptr,
          aside,
          true};
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \n") == std::string::npos; }

// The aside entry of a date keeps the date itself as well as its text.
TMergeAside Aside(const TMergeField& f, const TPersonDetail& from) {
  // A field that is not a date keeps only its title and shown text.
  TMergeAside a{f.aside, f.text(from)};
  if (!f.isDate) return a;
  // The date's member is read back through a copy taken into an empty record.
  TPersonDetail only;
  // Only this one date is filled in the copy, so the loop finds exactly that date among the four
  // events; with no given date, date and qualifier keep their defaults.
  f.take(only, from);
  for (const auto& [date, qualifier] :
       {std::pair{&only.Geburt, only.GeburtZusatz}, std::pair{&only.Taufe, only.TaufeZusatz},
        std::pair{&only.Tod, only.TodZusatz}, std::pair{&only.Bestattung, only.BestattungZusatz}})
    if (DateGiven(*date)) {
      a.date = *date;
      a.qualifier = qualifier;
    }
  return a;
}

std::string OneLine(std::string text) {
  // Each newline becomes " / ", so "a\nb" reads "a / b"; the next search starts at the inserted
  // space, which holds no newline.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
  return text;
}

}  // namespace

const std::vector<TMergeField>& MergeFields() {
  // The table is built on the first call; its order is the order that every choices vector
  // follows.
  static const std::vector<TMergeField> fields = {
      Text<&TPersonDetail::Vorname>("Vorname", "Vorname", "Vorname (abweichend)"),
      Text<&TPersonDetail::Nachname>("Nachname", "Nachname", "Nachname (abweichend)"),
      Text<&TPersonDetail::Famname>("Famname", "Name durch Heirat", "Name durch Heirat (abweichend)"),
      {"Geschlecht", "Geschlecht", [](const TPersonDetail& p) { return SexText(p.Geschlecht); },
       [](TPersonDetail& into, const TPersonDetail& from) { into.Geschlecht = from.Geschlecht; }},
      Date<&TPersonDetail::Geburt, &TPersonDetail::GeburtZusatz>("Geburt", "Geburt", "Geburtsdatum (abweichend)"),
      Text<&TPersonDetail::GeburtOrt>("GeburtOrt", "Geburtsort", "Geburtsort (abweichend)"),
      Date<&TPersonDetail::Taufe, &TPersonDetail::TaufeZusatz>("Taufe", "Taufe", "Taufdatum (abweichend)"),
      Text<&TPersonDetail::TaufeOrt>("TaufeOrt", "Taufort", "Taufort (abweichend)"),
      Date<&TPersonDetail::Tod, &TPersonDetail::TodZusatz>("Tod", "Tod", "Sterbedatum (abweichend)"),
      Text<&TPersonDetail::TodOrt>("TodOrt", "Sterbeort", "Sterbeort (abweichend)"),
      Text<&TPersonDetail::Todesursache>("Todesursache", "Todesursache", "Todesursache (abweichend)"),
      Date<&TPersonDetail::Bestattung, &TPersonDetail::BestattungZusatz>("Bestattung", "Bestattung",
                                                                         "Bestattungsdatum (abweichend)"),
      Text<&TPersonDetail::BestattungOrt>("BestattungOrt", "Bestattungsort", "Bestattungsort (abweichend)"),
      Text<&TPersonDetail::Ort>("Ort", "Lebensort", "Lebensort (abweichend)"),
      Text<&TPersonDetail::Buergerort>("Buergerort", "Bürgerort", "Bürgerort (abweichend)"),
      Text<&TPersonDetail::Beruf>("Beruf", "Beruf", "Beruf (abweichend)"),
      Text<&TPersonDetail::Ausbildung>("Ausbildung", "Ausbildung", "Ausbildung (abweichend)"),
      Text<&TPersonDetail::Religion>("Religion", "Religion", "Religion (abweichend)"),
      Text<&TPersonDetail::KarteiNr>("KarteiNr", "KarteiNr.", "KarteiNr. (abweichend)"),
      Text<&TPersonDetail::Strasse>("Strasse", "Strasse", "Strasse (abweichend)"),
      Text<&TPersonDetail::PLZ>("PLZ", "PLZ", "PLZ (abweichend)"),
      Text<&TPersonDetail::AdressOrt>("AdressOrt", "Ort der Adresse", "Ort der Adresse (abweichend)"),
      Text<&TPersonDetail::Land>("Land", "Land", "Land (abweichend)"),
      Text<&TPersonDetail::Telefon>("Telefon", "Telefon", "Telefon (abweichend)"),
      {"Korrespondenz", "Korrespondenz",
       [](const TPersonDetail& p) { return p.Korrespondenz ? std::string("ja") : std::string(); },
       [](TPersonDetail& into, const TPersonDetail& from) { into.Korrespondenz = from.Korrespondenz; }},
      // Joined, the other's lines follow a line that names it.
      {"Kommentar", "Kommentar", [](const TPersonDetail& p) { return Lines(p.Kommentar); },
       [](TPersonDetail& into, const TPersonDetail& from) { into.Kommentar = from.Kommentar; },
       [](TPersonDetail& into, const TPersonDetail& from) {
         // A blank comment from the other person adds nothing; a blank kept comment is replaced
         // whole, with no marker.
         if (Blank(Lines(from.Kommentar))) return;
         if (Blank(Lines(into.Kommentar))) {
           into.Kommentar = from.Kommentar;
           return;
         }
         // Otherwise a marker line naming the other person separates the two comments.
         into.Kommentar.push_back(JoinedCommentMarker(from.nameIdText()));
         into.Kommentar.insert(into.Kommentar.end(), from.Kommentar.begin(), from.Kommentar.end());
       },
       "Kommentar (abweichend)"},
  };
  return fields;
}

const std::vector<TMergeSourceField>& MergeSourceFields() {
  // The person's source fields whose citations a merge unites, each with the title shown for it.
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
  // Two citations count as the same when source and page match; other members are not compared.
  const auto same = [](const TCitation& a, const TCitation& b) { return a.source == b.source && a.page == b.page; };
  for (const TCitation& c : gone) {
    const auto in = [&](const std::vector<TCitation>& list) {
      for (const TCitation& k : list)
        if (same(k, c)) return true;
      return false;
    };
    // Checking added as well drops duplicates within the gone list itself.
    if (in(kept) || in(added)) continue;
    added.push_back(c);
    added.back().id = 0;  // its row goes with the other person; it becomes a new one
  }
  return added;
}

const TMergeField* MergeFieldNamed(const std::string& name) {
  // A linear search by internal name, returning nullptr when no field has that name.
  for (const TMergeField& f : MergeFields())
    if (name == f.name) return &f;
  return nullptr;
}

TMergeChoices DefaultMergeChoices(const TPersonDetail& kept, const TPersonDetail& gone) {
  TMergeChoices choices;
  for (const TMergeField& f : MergeFields()) {
    const std::string a = f.text(kept), b = f.text(gone);
    // A value that only the gone person has is taken over; otherwise the kept value stays, except
    // that differing comments are both kept.
    if (a.empty() && !b.empty()) choices.push_back(TMergeChoice::Gone);
    // Comments are evidence: both stay.
    else if (std::string(f.name) == "Kommentar" && !b.empty() && a != b) choices.push_back(TMergeChoice::Both);
    else choices.push_back(TMergeChoice::Kept);
  }
  return choices;
}

TMergedValues MergedValues(const TPersonDetail& kept, const TPersonDetail& gone, const TMergeChoices& choices) {
  TMergedValues v{kept, {}, {}};
  const auto& fields = MergeFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TMergeField& f = fields[i];
    // Missing choices count as Kept, so a shorter vector is accepted.
    TMergeChoice choice = i < choices.size() ? choices[i] : TMergeChoice::Kept;
    // A field with no join falls back to Kept.
    if (choice == TMergeChoice::Both && !f.join) choice = TMergeChoice::Kept;
    const std::string a = f.text(kept), b = f.text(gone);
    if (choice == TMergeChoice::Gone) f.take(v.person, gone);
    // The same value twice, or one of them empty, loses nothing.
    if (a == b || b.empty() || (a.empty() && choice == TMergeChoice::Gone)) continue;
    if (choice == TMergeChoice::Both) {
      f.join(v.person, gone);
      // A join into an empty kept value needs no note; otherwise the other value is noted on one
      // line under the field's label.
      if (!a.empty()) v.joined.push_back({f.label, OneLine(b)});
    } else if (f.aside) {
      // The value not chosen goes aside: the kept one when Gone was chosen, and the gone one
      // otherwise.
      v.aside.push_back(Aside(f, choice == TMergeChoice::Gone ? kept : gone));
    }
  }
  return v;
}

std::string MergeDateText(const std::string& date, int qualifier) {
  // A date that is not given shows as empty, so two such dates never count as differing.
  if (!DateGiven(date)) return {};
  // A date kept for sorting only is still a value the user may want.
  return QualifierPrefix(qualifier) + FormatDate(date) + (qualifier == dqSortOnly ? " (nur zum Sortieren)" : "");
}

std::string JoinedCommentMarker(const std::string& otherText) { return "--- Kommentar von " + otherText + " ---"; }

// An empty side or two equal values give a single value; two different values are joined with " /
// ".
std::string JoinedText(const std::string& kept, const std::string& other) {
  if (kept.empty()) return other;
  if (other.empty() || other == kept) return kept;
  return kept + " / " + other;
}
