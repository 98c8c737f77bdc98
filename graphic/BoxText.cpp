#include "graphic/BoxText.h"

#include <memory>
#include <vector>

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Host.h"
#include "core/Media.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "graphic/GraphicDoc.h"

namespace {

// A date kept only for sorting is never shown.
bool Known(const std::string& date, int qualifier) { return DateGiven(date) && qualifier != dqSortOnly; }

// "* 1.2.1900 in Bern": date and place as the options ask, with the sign.
std::string EventText(const std::string& sign, bool withDate, const std::string& date, int qualifier, bool withPlace,
                      const std::string& place) {
  std::string text;
  if (withDate && Known(date, qualifier)) text = FormatQualifiedDate(qualifier, date);
  if (withPlace && !place.empty()) text = JoinBlank(text, "in " + place);
  // With neither date nor place the sign is dropped as well; with only a place the text reads like
  // "* in Bern".
  return text.empty() ? text : sign + " " + text;
}

std::string NumberLine(const TGraphicDoc& doc, const TGraphicElement& box, const TPerson& p,
                       const TPersonDetail* detail, const std::string& n, const TGraphicElement* copied) {
  const TGraphSettings& s = doc.Settings;
  const bool copy = box.IsCopy;
  const bool mark = doc.Options.SchwundMarkierung;
  // The rules below are tried in order and the first match decides. Without numbering, a copy is
  // marked only when SchwundMarkierung is set.
  if (!s.Numbering) return copy && mark ? "(Kopie)" : "";
  // p.Id is the person's own id, not the offset id of the copy's box, so a copy of person 17 reads
  // "(Kopie von [17])". Here the copy mark appears regardless of SchwundMarkierung.
  if (s.AlwaysDatabaseId) return copy ? "(Kopie von [" + std::to_string(p.Id) + "])" : "[" + std::to_string(p.Id) + "]";
  if (doc.Options.BaumArt == 2 || s.AlwaysCardNumber) {
    const std::string card = detail && !detail->KarteiNr.empty() ? "Nr. " + detail->KarteiNr : "";
    if (!copy) return card;
    return card.empty() ? "(Kopie)" : "(Kopie von " + card + ")";
  }
  // A number starting with '-' is never shown; such a box gets at most the copy mark.
  if (!n.empty() && n[0] == '-') return copy && mark ? "(Kopie)" : "";
  const std::string own = n.empty() ? "" : "Nr. " + n;
  if (!copy) return own;
  // Example: own number "12" copying a box numbered "5" gives "Nr. 12 (Kopie von Nr. 5)"; if the
  // copied box has no number, the result is "Nr. 12 (Kopie)".
  if (!copied || copied->PersonNumber.empty()) return JoinBlank(own, "(Kopie)");
  return JoinBlank(own, "(Kopie von Nr. " + copied->PersonNumber + ")");
}

std::vector<std::string> DataLines(const TGraphicDoc& doc, const TGraphicElement& box, const TPerson& p,
                                   const TPersonDetail* detail, const std::string& n, const TGraphicElement* copied) {
  const TGraphOptions& o = doc.Options;
  std::vector<std::string> lines;
  const std::string last = p.listSurname();
  const std::string& first = p.Vorname;
  if (o.Vorname && o.Nachname) {
    if (o.ZuerstVorname && o.EineZeile) {
      // Trimmed so that a missing first or last name leaves no stray blank.
      lines.push_back(TrimBlanksAndControls(first + " " + last));
    } else if (o.ZuerstVorname) {
      lines.push_back(first);
      lines.push_back(last);
    } else if (o.EineZeile) {
      lines.push_back(TrimBlanksAndControls(last + " " + first));
    } else {
      lines.push_back(last);
      lines.push_back(first);
    }
  } else if (o.Vorname) {
    lines.push_back(first);
  } else if (o.Nachname) {
    lines.push_back(last);
  }
  const std::string birthPlace = detail ? detail->GeburtOrt : "";
  const std::string deathPlace = detail ? detail->TodOrt : "";
  const std::string birth = EventText(doc.Signs.Birth, o.Geburt, p.Geburt, p.GeburtZusatz, o.GeburtOrt, birthPlace);
  const std::string death = EventText(doc.Signs.Death, o.Tod, p.Tod, p.TodZusatz, o.TodOrt, deathPlace);
  if (o.geburtTodEineZeile) {
    // On a shared line the two events are parted by two blanks, and the line is kept even when
    // both are empty.
    lines.push_back(birth + (!birth.empty() && !death.empty() ? "  " : "") + death);
  } else {
    if (!birth.empty()) lines.push_back(birth);
    if (!death.empty()) lines.push_back(death);
  }
  // The Ort and Bürgerort lines are pushed even when empty, so each chosen option keeps the same
  // line position in every box.
  if (o.Ort) lines.push_back(p.Ort);
  if (o.Buergerort) lines.push_back(detail && !detail->Buergerort.empty() ? "von " + detail->Buergerort : "");
  if (o.Beruf || o.Ausbildung) {
    const std::string job = o.Beruf && detail ? detail->Beruf : "";
    const std::string school = o.Ausbildung && detail ? detail->Ausbildung : "";
    // When both are given the line reads "school; job", with education first.
    lines.push_back(!job.empty() && !school.empty() ? school + "; " + job : job.empty() ? school : job);
  }
  // The last line: whether an empty one counts makes no difference.
  if (std::string number = NumberLine(doc, box, p, detail, n, copied); !number.empty()) lines.push_back(number);
  return lines;
}

}  // namespace

void FillBox(TGraphicDoc& doc, TAhnenDB& db, TGraphicElement& box, const TPerson& p, const std::string& n,
             const TGraphicElement* copied) {
  const TGraphOptions& o = doc.Options;
  box.SortDate = p.birthSortDate();
  box.Label = p.listText();
  // Only the low byte of Geschlecht is kept.
  box.Sex = p.Geschlecht & 0xFF;
  box.Id = p.Id;
  box.PersonNumber = n;
  box.IsCopy = copied != nullptr;
  if (box.IsCopy) {
    box.CopiedId = p.Id;
    // The offset keeps a copy's Id apart from the original box's Id, while CopiedId keeps the
    // person's id.
    box.Id += kCopyOffset;
  }
  std::unique_ptr<TPersonDetail> detail;
  // Details are read only when an option uses one of their fields (the places, Bürgerort, job,
  // education or card number), which saves a database read per box otherwise.
  if (o.Buergerort || o.GeburtOrt || o.TodOrt || o.Beruf || o.Ausbildung ||
      (doc.Settings.Numbering && (o.BaumArt == 2 || doc.Settings.AlwaysCardNumber)))
    detail = db.getPersonDetail(p.Id);
  // Cleared first, so that a box filled again with Foto off, or whose picture fails, keeps no old
  // picture.
  box.PhotoFile.clear();
  box.Photo = {};
  if (o.Foto) {
    box.PhotoFile = MediaFullPath(db.firstImageFile(p.Id));
    if (!box.PhotoFile.empty()) {
      if (!doc.LoadPicture(box.PhotoFile, box.Photo)) {
        Host().ShowStatus("Bild \"" + box.PhotoFile + "\" kann nicht geladen werden.");
        box.PhotoFile.clear();
      } else if (box.Photo.Loaded && box.Photo.Width <= 0) {
        box.Photo = {};
        box.PhotoFile.clear();
      }
    }
  }
  for (std::string& line : box.Lines) line.clear();
  const std::vector<std::string> lines = DataLines(doc, box, p, detail.get(), n, copied);
  for (std::size_t i = 0; i < lines.size() && i + 2 < box.Lines.size(); ++i) box.Lines[i + 2] = lines[i];
}

void FillMarriageLines(const TGraphicDoc& doc, TGraphicElement& box, const TPartner& pt) {
  const TGraphOptions& o = doc.Options;
  // Shown when the date is known or the couple is flagged as married; the same flag picks the
  // marriage sign over the partnership sign.
  if (o.Heirat && (Known(pt.Heirat, pt.HeiratZusatz) || pt.Verheiratet))
    box.Lines[0] = (pt.Verheiratet ? doc.Signs.Marriage : doc.Signs.Partnership) + " " +
                   FormatQualifiedDate(pt.HeiratZusatz, pt.Heirat);
  // The same rule applies to divorce, with two blanks after the sign.
  if (o.Scheidung && (Known(pt.Scheidung, pt.ScheidungZusatz) || pt.Geschieden))
    box.Lines[1] = doc.Signs.Divorce + "  " + FormatQualifiedDate(pt.ScheidungZusatz, pt.Scheidung);
}
