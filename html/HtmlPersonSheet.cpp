/*
 * Writes one person's sheet: title lines and navigation, then a table filled field by field
 * through TSheetRows, followed by parents, an ancestor table, and lists of partners, children,
 * further relations, media and sources. TSheetRows tracks how many fields the open row holds. When
 * a TTableLayout is given, it records the byte offset where each row ends, plus the continuation
 * label and anchor ids for the rows of a long list, so the sheet can be cut into parts between
 * rows. Parents and grandparents come through Relative, which caches one entry per id in the
 * shared context, so each is read and rendered once.
 */
#include "html/HtmlPersonSheet.h"

#include <algorithm>

#include "core/DateFormat.h"
#include "core/Media.h"
#include "core/Paths.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/MarriageEntries.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/PhotoCopier.h"
#include "html/PictureLink.h"
#include "html/SheetFiles.h"

namespace {

// Fills the sheet's table field by field: one or two label/value pairs a row.
class TSheetRows {
 public:
  // perRow_ is the number of fields per row: two in the two-column layout, else one.
  TSheetRows(THtmlPage& page, bool twoColumns, TTableLayout* layout, std::size_t listRowBytes)
      : page_(page), perRow_(twoColumns ? 2 : 1), layout_(layout), listRowBytes_(listRowBytes) {}
  // Each field takes a label cell and a value cell, so two fields per row make four columns.
  int Columns() const { return perRow_ * 2; }

  // value is markup; an empty value leaves the field out.
  void Field(std::string_view label, const char* cssClass, std::string_view value) {
    if (value.empty()) return;
    Open(label);
    page_.Span(cssClass, value) << "</td>";
    // A row closes as soon as it holds perRow_ fields.
    if (++inRow_ == perRow_) EndRow();
  }
  // The same for a plain text, escaped on the page.
  void FieldText(std::string_view label, const char* cssClass, std::string_view text) {
    // scratch_ keeps its memory across fields; an empty text escapes to empty, so Field leaves it
    // out.
    scratch_.clear();
    AppendHtmlText(scratch_, text);
    Field(label, cssClass, scratch_);
  }
  // A field over the whole width.
  void Wide(std::string_view label, std::string_view markup) {
    // Any half-filled row is padded and closed first; the value cell spans all but the label
    // column, e.g. colspan 3 with two fields per row.
    EndRow();
    page_ << "<tr><td class=\"label\">";
    page_.PlainSpan("feldname", label) << "</td><td class=\"wert\" colspan=\"" << (Columns() - 1) << "\">" << markup
                                       << "</td></tr>\n";
    RowEnded();
  }
  // A list over the whole width: a table of the items, in rows of a
  // bounded size when long, so that a sheet of very many can be cut.
  // ids: those each item defines, or empty.
  void WideList(std::string_view label, std::string_view tableOpen, const std::vector<std::string>& items,
                const std::vector<std::string>& ids = {}) {
    std::string chunk;
    std::vector<std::string> chunkIds;
    bool first = true;
    // The first chunk carries the label through Wide. Each later chunk gets an empty label cell,
    // and with a layout its row records where that cell's content goes and a "(Fortsetzung)"
    // label, for a part that begins with it.
    auto flush = [&] {
      chunk.insert(0, tableOpen);
      chunk += "</table>";
      if (first) {
        Wide(label, chunk);
      } else {
        EndRow();
        page_ << "<tr><td class=\"label\">";
        const std::size_t labelAt = page_.Text().size();
        page_ << "</td><td class=\"wert\" colspan=\"" << (Columns() - 1) << "\">" << chunk << "</td></tr>\n";
        RowEnded();
        if (layout_) {
          std::string_view name = label;
          // "Kinder:" becomes "Kinder (Fortsetzung):".
          if (!name.empty() && name.back() == ':') name.remove_suffix(1);
          layout_->rows.back().continuedAt = labelAt;
          layout_->rows.back().continued = HtmlSpan("feldname", HtmlText(std::string(name) + " (Fortsetzung):"));
        }
      }
      // The ids go to the row just recorded, the one holding this chunk.
      if (layout_) layout_->rows.back().ids = std::move(chunkIds);
      first = false;
      chunk.clear();
      chunkIds.clear();
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
      // A chunk is flushed before an item would take it past listRowBytes_; an item larger than
      // that still forms a row on its own. With a limit of 1000, a chunk of 900 and an item of 200
      // cause a flush, and the item starts the next chunk.
      if (!chunk.empty() && chunk.size() + items[i].size() > listRowBytes_) flush();
      chunk += items[i];
      if (i < ids.size()) chunkIds.push_back(ids[i]);
    }
    if (!chunk.empty()) flush();
  }
  void Spacer() {
    EndRow();
    SpacerRow(page_, Columns());
    RowEnded();
  }
  // The missing fields of an open row are padded with empty label and value cells; with no field
  // open, nothing is written.
  void EndRow() {
    if (inRow_ == 0) return;
    for (; inRow_ < perRow_; ++inRow_) page_ << "<td></td><td></td>";
    page_ << "</tr>\n";
    inRow_ = 0;
    RowEnded();
  }

 private:
  void Open(std::string_view label) {
    if (inRow_ == 0) page_ << "<tr>";
    page_ << "<td class=\"label\">";
    page_.PlainSpan("feldname", label) << "</td><td class=\"wert\">";
  }

  // The layout gets one entry per row, at the byte offset just past that row.
  void RowEnded() {
    if (layout_) layout_->rows.push_back({page_.Text().size()});
  }

  THtmlPage& page_;
  int perRow_;
  TTableLayout* layout_;
  std::size_t listRowBytes_;  // a long list's row at most: a part holds several
  int inRow_ = 0;
  std::string scratch_;
};

// An event's date and place with its citations' marks, or else its source
// text, as markup; empty without date and place.
void EventValue(std::string& s, const char* cls, int qualifier, const std::string& date, const std::string& place,
                const std::string& source, const std::string& marks) {
  // The helper removes a span whose content came out empty.
  s.clear();
  auto span = [&](const char* c, std::string_view text, bool escape) {
    const std::size_t start = s.size();
    s += "<span class=\"";
    s += c;
    s += "\">";
    const std::size_t content = s.size();
    if (escape) AppendHtmlText(s, text);
    else s += text;
    if (s.size() == content) s.resize(start);
    else s += "</span>";
  };
  if (date != kNoDate) span(cls, FormatQualifiedDate(qualifier, date), true);
  if (!place.empty()) {
    // " in " joins a date and a place only; a place alone stands without it.
    if (!s.empty()) span("feldname", " in ", false);
    span(cls, place, true);
  }
  // Without a date and a place the field stays empty, so its citations and source are not shown
  // either.
  if (s.empty()) return;
  // Citation marks take the place of the source text.
  if (!marks.empty()) {
    s += marks;
  } else if (!source.empty()) {
    s += ' ';
    span("feldname", "(Quelle: ", false);
    span("quelle", source, true);
    span("feldname", ")", false);
  }
}

// The rows of the media table, one per file shown.
std::vector<std::string> MediaRows(const std::vector<const TMedia*>& media, const THtmlSheetContext& ctx) {
  // With alleMedia, the files that are not images come first, linked where ctx.photos.Place gives
  // a path. Then every image follows through PictureLink at the set photo height.
  std::vector<std::string> rows;
  auto title = [](const TMedia& m) { return HtmlSpan("mediatitel", HtmlText(m.Title)); };
  if (ctx.settings.alleMedia)
    for (const TMedia* m : media) {
      if (IsImageFile(m->File)) continue;
      const std::string path = ctx.photos.Place(m->fullPath());
      const std::string name = HtmlSpan("filename", HtmlText(ExtractFileName(MediaFullPath(m->File))));
      rows.push_back("<tr><td>" + title(*m) + "</td><td>" +
                     (path.empty() ? name : "<a href=\"" + UrlPath(path) + "\">" + name + "</a>") + "</td></tr>\n");
    }
  for (const TMedia* m : media) {
    if (!IsImageFile(m->File)) continue;
    const std::string cell =
        PictureLink(ctx.photos, *m, "style=\"height:" + std::to_string(ctx.settings.fotoHoehe) + "px\"");
    rows.push_back("<tr><td>" + title(*m) + "</td><td>" + cell + "</td></tr>\n");
  }
  return rows;
}

}  // namespace

// A withheld person's title shows the full name only, without dates and place.
std::string SheetTitle(const THtmlSettings& settings, const TPersonDetail& p, bool withheld) {
  return "Karteiblatt " + settings.titel + "<br>" + (withheld ? p.fullName() : p.nameDatesPlace());
}

void WriteSheetHead(THtmlPage& page, const THtmlSettings& settings, const TPersonDetail& p, bool withheld) {
  WritePageHead(page, SheetTitle(settings, p, withheld), {}, kSheetBase);
}

namespace {

// Three generations at a glance: the grandparents over the parents over the
// person, each linked where it has a sheet; an unknown one as an empty cell.
// A parent or grandparent as a plain record, as a read of the table gives
// it (the links show no more of it than that): from the run's persons where
// it holds them, else read; nullptr when there is no such person. Its entry
// is made on the first sheet that names it.
const THtmlSheetContext::TRelativeEntry* Relative(int id, const THtmlSheetContext& ctx) {
  // Entries are cached in ctx.relatives by id and looked up at most once. A record the run already
  // keeps is copied; otherwise it is read from the database, and a read that comes back with an id
  // of zero or below counts as none.
  if (id <= 0) return nullptr;
  const auto slot = static_cast<std::size_t>(id);
  if (slot >= ctx.relatives.size()) ctx.relatives.resize(slot + 1);
  THtmlSheetContext::TRelativeEntry& e = ctx.relatives[slot];
  if (!e.looked) {
    e.looked = true;
    std::unique_ptr<TPerson> record;
    if (ctx.person)
      if (const TPerson* kept = ctx.person(id)) record = std::make_unique<TPerson>(*kept);
    if (!record) {
      record = ctx.db.getPerson(id);
      if (record && record->Id <= 0) record.reset();
    }
    if (record) {
      e.exists = true;
      e.father = record->Vater;
      e.mother = record->Mutter;
      // The linked reference is made once and reused by every sheet that names this person.
      e.ref = ctx.links.PersonRef(*record, true);
    }
  }
  return e.exists ? &e : nullptr;
}

// Row one holds the four grandparents, father's side first; row two holds the parents, two columns
// each; row three holds the person across all four.
std::string AncestorTable(const TPerson& p, const THtmlSheetContext::TRelativeEntry* father,
                          const THtmlSheetContext::TRelativeEntry* mother, const THtmlSheetContext& ctx) {
  std::string t = "<table class=\"ahnentafel\"><tr>";
  auto cell = [&](const THtmlSheetContext::TRelativeEntry* who, int span) {
    t += span == 1 ? "<td colspan=\"1\">" : "<td colspan=\"2\">";
    t += who ? who->ref : std::string("&nbsp;");
    t += "</td>";
  };
  const THtmlSheetContext::TRelativeEntry* parents[2] = {father, mother};
  for (const auto* parent : parents)
    for (int j = 0; j < 2; ++j) cell(parent ? Relative(j == 0 ? parent->father : parent->mother, ctx) : nullptr, 1);
  t += "</tr><tr>";
  cell(father, 2);
  cell(mother, 2);
  t += "</tr><tr><td colspan=\"4\" class=\"proband\">";
  AppendHtmlText(t, p.fullName());
  t += "</td></tr></table>";
  return t;
}

}  // namespace

void WritePersonSheet(THtmlPage& page, TPersonDetail& p, const std::vector<const TMedia*>& media,
                      const THtmlSheetContext& ctx, const std::vector<THtmlCitation>& citations, bool withheld,
                      TTableLayout* layout) {
  const THtmlSettings& s = ctx.settings;
  // The citation marks lead down the page, past the base link.
  const std::string self = SheetFile(p.Id, ctx.extension);
  page << "<h2 class=\"karteiblatttitle\">";
  page.Plain(p.fullName()) << "</h2>\n";
  // A person without dates (a living one shown by name) gets no line of a lone dash.
  const std::string birth = p.birthText(), death = p.deathText();
  if (!birth.empty() || !death.empty()) {
    page << "<h3 class=\"karteiblattsubtitle\"><i>";
    page.Plain(birth) << " - ";
    page.Plain(death) << "</i></h3>\n";
  }
  NavigationLinks(page, ctx.startPage);
  SeparatorLine(page);
  // The layout starts anew and records offsets into the page text, which the later row entries
  // share.
  if (layout) {
    *layout = {};
    layout->tableOpen = page.Text().size();
    // The citation marks carry the sheet's path: the base link moves the rest.
    layout->selfHref = UrlPath(self);
  }
  page.Line("<table class=\"karteiblatt\">");
  if (layout) layout->rowsStart = page.Text().size();
  // A long list's rows as a split page's pieces: an eighth of a part's budget.
  const std::size_t budget = ctx.pageBytes - ctx.pageBytes / 8;
  TSheetRows rows(page, s.zweispaltig, layout, std::max<std::size_t>(budget / 8, 1));
  rows.FieldText("Name:", "nachname", p.Nachname);
  rows.FieldText("Vorname:", "vorname", p.Vorname);
  if (s.Has("Name durch Heirat")) rows.FieldText("Name durch Heirat:", "famname", p.Famname);
  if (s.Has("Datenbank-Id")) rows.Field("Datenbank-Nr:", "id", std::to_string(p.Id));
  if (s.Has("Kartei-Nr.")) rows.FieldText("Kartei-Nr:", "karteinr", p.KarteiNr);
  rows.FieldText("Lebensort:", "ort", p.Ort);
  if (s.Has("Bürgerort")) rows.FieldText("Bürgerort:", "buergerort", p.Buergerort);
  if (s.Has("Beruf & Ausbildung")) {
    rows.FieldText("Ausbildung:", "ausbildung", p.Ausbildung);
    rows.FieldText("Beruf:", "beruf", p.Beruf);
  }
  rows.Spacer();
  // Events flagged church are shown only when "Taufe & Bestattung" is chosen.
  const bool churchEvents = s.Has("Taufe & Bestattung");
  std::string label, value;
  for (const TLifeEventDef& e : LifeEvents()) {
    if (e.church && !churchEvents) continue;
    const char* cls = HtmlEventClass(e.event);
    EventValue(value, cls, p.*e.qualifier, p.*e.date, p.*e.place, p.*e.source,
               CitationMarks(citations, self, SourceFieldOfColumn(e.sourceColumn)));
    // label is reused across events and keeps its memory.
    rows.Field(label.assign(e.name).append(":"), cls, value);
  }
  rows.Spacer();
  if (s.Has("Quellenangaben")) {
    const std::string marks = CitationMarks(citations, self, TSourceField::Quelle);
    // Marks are markup: when there are any, the source text is escaped here and the marks are
    // appended unescaped.
    if (marks.empty()) rows.FieldText("Quelle:", "quelle", p.Quelle);
    else rows.Field("Quelle:", "quelle", HtmlText(p.Quelle) + marks);
  }
  if (s.Has("Religion")) rows.FieldText("Religion:", "religion", p.Religion);
  if (s.Has("Todesursache")) rows.FieldText("Todesursache:", "todesursache", p.Todesursache);
  if (s.Has("Diverse Einträge"))
    for (const auto& d : p.diverse()) {
      const std::string marks = CitationMarks(citations, self, TSourceField::EntryQuelle, d->AutoInc);
      if (marks.empty()) rows.FieldText(d->Title + ":", "diverses", d->Text);
      else rows.Field(d->Title + ":", "diverses", HtmlText(d->Text) + marks);
    }
  if (s.Has("Adresse")) {
    // Each address part ends in a line break; with every part empty the text stays empty and the
    // field is left out.
    std::string a;
    if (!p.Strasse.empty()) a += HtmlSpan("strasse", HtmlText(p.Strasse)) + "<br>";
    if (!p.PLZ.empty()) a += HtmlSpan("plz", HtmlText(p.PLZ)) + " ";
    if (!p.AdressOrt.empty()) a += HtmlSpan("adressort", HtmlText(p.AdressOrt));
    if (!p.PLZ.empty() || !p.AdressOrt.empty()) a += "<br>";
    if (!p.Land.empty()) a += HtmlSpan("land", HtmlText(p.Land)) + "<br>";
    if (!p.Telefon.empty()) a += HtmlSpan("telefon", HtmlText(p.Telefon)) + "<br>";
    rows.Field("Adresse:", "adresse", a);
  }
  // Closes a half-filled row before the table goes on, even when no wide field or spacer follows.
  rows.EndRow();
  if (s.Has("Kommentar") && !p.Kommentar.empty()) {
    std::string c;
    for (const std::string& line : p.Kommentar) c += HtmlSpan("kommentar", HtmlText(line)) + "<br>";
    rows.Wide("Kommentar:", c);
  }
  const bool father = s.Has("Vater") && p.Vater > 0;
  const bool mother = s.Has("Mutter") && p.Mutter > 0;
  if (father || mother) rows.Spacer();
  // A parent without a record gets no row of its own; in the ancestor table it shows as empty
  // cells.
  const auto* f = father ? Relative(p.Vater, ctx) : nullptr;
  const auto* m = mother ? Relative(p.Mutter, ctx) : nullptr;
  if (f) rows.Wide("Vater:", f->ref);
  if (m) rows.Wide("Mutter:", m->ref);
  if (f || m) rows.Wide("Vorfahren:", AncestorTable(p, f, m, ctx));
  // The partners' and children's rows, each numbered, in a table of their own.
  std::vector<std::string> list;
  // The returned reference is used up before the next call, since emplace_back may move the list's
  // strings.
  auto row = [&](int i) -> std::string& {
    std::string& r = list.emplace_back("<tr><td class=\"nummer\"><i><span class=\"feldname\">");
    r += std::to_string(i);
    r += "</span></i></td><td>";
    return r;
  };
  const char* relativesTable = "<table class=\"verwandte\">";
  if (s.Has("Ehen, Partnerschaften") && !p.partners().Empty()) {
    rows.Spacer();
    list.clear();
    int i = 0;
    for (const auto& partner : p.partners()) {
      std::string& r = row(++i);
      r += ctx.links.PartnerRef(*partner);
      r += CitationMarks(citations, self, TSourceField::HeiratQuelle, partner->Id);
      r += CitationMarks(citations, self, TSourceField::ScheidungQuelle, partner->Id);
      // The marriage's further events (an engagement, a contract ...), each with its citations.
      if (!withheld && (!ctx.marriageShown || ctx.marriageShown(*partner))) {
        const auto entries = ctx.db.getMarriageEntries(partner->Id);
        for (const auto& e : *entries) {
          r += "<br>";
          r += HtmlSpan("diverses", HtmlText(DatedEntryText(*e)));
          r += CitationMarks(citations, self, TSourceField::EntryQuelle, e->AutoInc);
        }
      }
      r += "</td></tr>";
    }
    rows.WideList("Ehen/Partner:", relativesTable, list);
  }
  if (s.Has("Kinder") && !p.children().Empty()) {
    list.clear();
    int i = 0;
    for (const auto& child : p.children()) {
      std::string& r = row(++i);
      // Children are named without their surname.
      r += ctx.links.PersonRef(*child, false);
      r += "</td></tr>";
    }
    rows.WideList("Kinder:", relativesTable, list);
  }
  if (s.Has("Weitere Beziehungen") && !p.links().Empty()) {
    list.clear();
    for (const auto& link : p.links()) {
      // Relations without a person, or with id 0, are skipped; the list may end up empty and is
      // then not written.
      if (!link->Person || link->Person->Id == 0) continue;
      list.push_back("<tr><td class=\"nummer\">" + HtmlSpan("link", HtmlText(link->Text)) + ":&nbsp;</td><td>" +
                     ctx.links.PersonRef(*link->Person, true) + "</td></tr>");
    }
    if (!list.empty()) rows.WideList("Weitere Beziehungen:", relativesTable, list);
  }
  if (s.fotosZeigen && !media.empty()) {
    list = MediaRows(media, ctx);
    if (!list.empty()) {
      rows.Spacer();
      rows.WideList("Multimedia:", "<table class=\"media\">\n", list);
    }
  }
  if (!citations.empty()) {
    rows.Spacer();
    std::vector<std::string> ids;
    // Each citation row defines its anchor, so the layout knows which part holds it.
    for (const THtmlCitation& c : citations) ids.push_back(CitationAnchor(c.number));
    rows.WideList("Quellen:", "<table class=\"quellen\">", CitationRows(citations, ctx.extension), ids);
  }
  // tableEnd marks the offset where the closing tag starts.
  if (layout) layout->tableEnd = page.Text().size();
  page.Line("</table>");
  if (withheld) {
    page << "<p class=\"zurueckgehalten\">";
    page.Plain(kWithheldNote) << "</p>\n";
  }
  NavigationLinks(page, ctx.startPage);
}
