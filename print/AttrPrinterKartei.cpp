/*
 * Fills an index card from one person. Measure binds the text flow and derives the fonts, line
 * height, label shift and letter width. PrintPerson then writes label/value pairs through Field,
 * which pads x to column widths counted in capital As and mirrors the tab blanks into the text
 * file. Indent and Outdent move the area's left edge so that wrapped values stay under their
 * column, and they must come in pairs. The ruled sections that follow, in PrintMarriages,
 * PrintPhotos and PrintOtherMedia, read the person_ and set_ that PrintPerson has just set, so
 * they run only after it.
 */
#include "print/AttrPrinterKartei.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Media.h"
#include "core/Sex.h"
#include "db/LifeEvents.h"
#include "db/Pedigree.h"
#include "db/Person.h"
#include "print/MissingPicture.h"
#include "print/PrintArea.h"
#include "print/PrintHost.h"
#include "print/PrintTextFile.h"

// At least one column; a ratio of 1 or less becomes 100, a square cell, while 75 makes a photo
// three quarters as high as its cell is wide.
void TAttrPrinterKartei::SetPhotoGrid(int columns, int ratioPercent) {
  columns_ = std::max(1, columns);
  ratio_ = ratioPercent <= 1 ? 100 : ratioPercent;
}

// Attach comes first so host_ and area_ are bound; the line height it measured is then replaced by
// the card's own, e.g. a font height of 20 gives lround(26.0) = 26. In text-file mode labels keep
// the data font.
void TAttrPrinterKartei::Measure(IPrintHost& host, TPrintArea& area) {
  Attach(host, area);
  ICanvas& c = *area.canvas;
  dataFont_ = c.Font();
  dataFont_.bold = false;
  labelFont_ = dataFont_;
  if (!area.ToTextFile()) {
    labelFont_.sizePt = std::max(1.0, labelFont_.sizePt - 2);
    labelFont_.bold = true;
  }
  c.SetFont(dataFont_);
  const int dataHeight = std::abs(c.FontHeight());
  lineHeight_ = static_cast<int>(std::lround(dataHeight * 1.3));
  letterWidth_ = c.TextWidth("A");
  c.SetFont(labelFont_);
  // Positive when the label font is smaller: a data height of 20 and a label height of 17 put
  // labels 3 lower, onto the values' baseline. The data font is set again last so that values
  // print in it.
  shift_ = dataHeight - std::abs(c.FontHeight());
  c.SetFont(dataFont_);
}

void TAttrPrinterKartei::Down(int dy) {
  TPrintArea& a = *area_;
  a.y += dy;
  if (a.y + lineHeight_ > a.bottom) host_->NewPage(a);
}

void TAttrPrinterKartei::Field(const std::string& text, int width, const TCanvasFont& font, int shift) {
  TPrintArea& a = *area_;
  a.canvas->SetFont(font);
  // in the text file a tab is one blank, written when text follows on its line
  if (a.ToTextFile() && !text.empty() && blankY_ == a.y) a.textFile->WriteText(" ");
  // Any field clears the owed blank, so an empty field or a field on a later line drops it.
  blankY_ = -1;
  const int start = a.x;
  a.y += shift;
  PrintWrapped(text);
  a.y -= shift;
  a.canvas->SetFont(dataFont_);
  // Pads to the column: with letters 10 wide, Label("Name:", Letters(15)) leaves x 150 past its
  // start. Wider text is not padded. A text ending in a blank has written its blank already, so
  // only other texts leave blankY_ set.
  if (width > 0 && a.x - start < width) {
    a.x = start + width;
    if (text.empty() || text.back() != ' ') blankY_ = a.y;
  }
}

void TAttrPrinterKartei::Label(const std::string& text, int width) { Field(text, width, labelFont_, shift_); }
void TAttrPrinterKartei::Value(const std::string& text, int width) { Field(text, width, dataFont_, 0); }
// Moving the left edge rather than x makes broken lines start under the value column; each Indent
// needs an Outdent of the same width.
void TAttrPrinterKartei::Indent(int width) { area_->left += width; }
void TAttrPrinterKartei::Outdent(int width) { area_->left -= width; }

void TAttrPrinterKartei::SectionRule() {
  BreakLine();
  Down(area_->canvas->MmToY(2));
  TPrintArea& a = *area_;
  a.canvas->SetPen(TCanvasPen{});
  a.canvas->Line(a.left, a.y, a.right, a.y);
  Down(a.canvas->MmToY(2));
}

int TAttrPrinterKartei::PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host,
                                    TPrintArea& area, const TAttributeList& list) {
  Measure(host, area);
  blankY_ = -1;
  person_ = &person;
  set_ = AttributeSetOf(list);
  if (area.ToTextFile()) {
    area.textFile->WriteLineBreak();
    area.textFile->WriteLineBreak();
  }
  const int L15 = Letters(15), V22 = Letters(22), L9 = Letters(9);
  TPersonDetail& p = person;
  auto line = [&](const char* label, const std::string& value) {
    Label(label, L15);
    Value(value, V22);
    BreakLine();
  };
  line("Name:", p.fullName());
  line("Name durch Heirat: ", p.Famname);
  Label("Datenbank-Id:", L15);
  Value(std::to_string(p.Id), V22);
  Label("Kartei-Nr:", L9);
  Value(p.KarteiNr, V22);
  BreakLine();
  line("Lebensort:", p.Ort);
  line("Bürgerort:", p.Buergerort);
  line("Beruf:", p.Beruf);
  line("Ausbildung:", p.Ausbildung);
  // A label's own trailing blank decides whether the text file adds one.
  static const char* const kEventLabels[] = {"Geburt: ", "Taufe: ", "Tod:", "Bestattung:"};
  // Labels are looked up by the event's number, so event numbers must stay within 0 to 3. A width
  // of 0 never pads.
  for (const TLifeEventDef& e : LifeEvents()) {
    Label(kEventLabels[static_cast<int>(e.event)], L15);
    Value(FormatEvent("", p.*e.qualifier, p.*e.date, p.*e.source, p.*e.place), 0);
    BreakLine();
  }

  // Joins only the given parts, with a separator between parts only. For example "Weg 1", "8000"
  // and "Ort" give "Weg 1, 8000 Ort": the place follows a postcode after a blank and anything else
  // after a comma.
  std::string address;
  auto add = [&](const std::string& part, const char* separator) {
    if (!Set(part)) return;
    if (!address.empty()) address += separator;
    address += part;
  };
  add(p.Strasse, ", ");
  add(p.PLZ, ", ");
  add(p.AdressOrt, Set(p.PLZ) ? " " : ", ");
  add(p.Land, ", ");
  // Checked before add, since the "Tel. " prefix alone would count as given.
  if (Set(p.Telefon)) add("Tel. " + p.Telefon, ", ");
  // continuation lines of the address stand under its first line
  Label("Adresse:", L15);
  Indent(L15);
  Value(address, 0);
  Outdent(L15);
  BreakLine();

  Label("Todesursache:", L15);
  Value(p.Todesursache, V22);
  Label("Religion:", L9);
  Value(p.Religion, 0);
  BreakLine();
  Label("Quelle:", L15);
  Value(p.Quelle, V22);

  TDiverse& entries = p.diverse();
  // Entries print from last to first, each on a new line; counting down from Count() keeps the
  // index from going below zero.
  for (std::size_t i = entries.Count(); i > 0; --i) {
    BreakLine();
    Label(entries[i - 1].Title + ": ", L15);
    Value(entries[i - 1].Text + " ", 0);
  }
  if (set_.test(attrKommentar) && !p.Kommentar.empty()) {
    BreakLine();
    Label("Kommentar:", L15);
    Indent(L15);
    for (std::size_t i = 0; i < p.Kommentar.size(); ++i) {
      if (i > 0) BreakLine();
      Value(p.Kommentar[i], 0);
    }
    Outdent(L15);
  }
  // One ruled section for both parents; a parent's label stands even when its id is 0 or less, and
  // only the name is left out.
  if (set_.test(attrVater) || set_.test(attrMutter)) {
    SectionRule();
    auto parent = [&](const char* label, int id, TPerson& (TPersonDetail::*get)()) {
      Label(label, L15);
      Indent(L15);
      if (id > 0) Value((p.*get)().listText() + PedigreeAside(StoredPedigreeOf(p), get == &TPersonDetail::father), 0);
      Outdent(L15);
    };
    if (set_.test(attrVater)) parent("Vater:", p.Vater, &TPersonDetail::father);
    // Each parent leaves its line open, so the break is needed only between two parents.
    if (set_.test(attrVater) && set_.test(attrMutter)) BreakLine();
    if (set_.test(attrMutter)) parent("Mutter:", p.Mutter, &TPersonDetail::mother);
  }
  PrintMarriages();
  if (set_.test(attrBeziehungen) && !p.links().Empty()) {
    SectionRule();
    Label("Weitere Beziehungen: ", 0);
    for (const auto& link : p.links()) {
      BreakLine();
      Label(link->Text + ": ", L15);
      Value(link->Person ? link->Person->listText() : "", 0);
    }
  }
  if (set_.test(attrFotos)) PrintPhotos();
  if (set_.test(attrAndereMedien)) PrintOtherMedia();
  return area.y + lineHeight_;
}

void TAttrPrinterKartei::PrintMarriages() {
  TPersonDetail& p = *person_;
  const int L12 = Letters(12), L3 = Letters(3), L8 = Letters(8), L10 = Letters(10), L7 = Letters(7);
  std::set<int> done;  // children printed with a marriage
  // Numbers are the child's position among all the person's children plus one. With children A and
  // C of one marriage and B of another, the first marriage lists 1) and 3), the second 2).
  auto childLine = [&](std::size_t position, const TPerson& child, const char* close) {
    BreakLine();
    Label(std::to_string(position + 1) + close, L3);
    Value(child.firstNameDatesPlaceId(), 0);
  };
  if (set_.test(attrEhen) && !p.partners().Empty()) {
    SectionRule();
    Label("Ehen/Partnerschaften: ", Letters(15));
    int n = 0;
    for (const auto& m : p.partners()) {
      if (++n > 1) Down(area_->canvas->MmToY(2));
      // Indent comes before BreakLine so the marriage line starts at the indented edge; the
      // Indent(L3) below puts the details under the partner's name.
      Indent(L12);
      BreakLine();
      Label(std::to_string(n) + ":", L3);
      Value(m->Partner ? m->Partner->listText() : "", 0);
      Indent(L3);
      auto event = [&](const char* label, bool always, int code, const std::string& date, const std::string& place,
                       const std::string& source) {
        // An event prints when its flag is set, or its date is given with a qualifier other than
        // dqSortOnly, or its place is set; a source alone never prints it.
        if (!always && !((DateGiven(date) && code != dqSortOnly) || Set(place))) return;
        BreakLine();
        Label(label, L8);
        Value(FormatEvent("", code, date, source, place), 0);
      };
      event("Heirat:", m->Verheiratet, m->HeiratZusatz, m->Heirat, m->HeiratOrt, m->HeiratQuelle);
      event("Scheidung:", m->Geschieden, m->ScheidungZusatz, m->Scheidung, m->ScheidungOrt, m->ScheidungQuelle);
      if (!m->Kommentar.empty()) {
        BreakLine();
        Label("Kommentar:", L10);
        Indent(L10);
        for (std::size_t i = 0; i < m->Kommentar.size(); ++i) {
          if (i > 0) BreakLine();
          Value(m->Kommentar[i], 0);
        }
        Outdent(L10);
      }
      if (set_.test(attrKinder)) {
        // The person is the father when male and the mother otherwise, and the partner is the
        // other parent (0 when there is none). A child matches only when both ids are equal.
        const int partner = m->Partner ? m->Partner->Id : 0;
        const int father = p.Geschlecht == sexMale ? p.Id : partner, mother = p.Geschlecht == sexMale ? partner : p.Id;
        bool first = true;
        std::size_t position = 0;
        for (const auto& child : p.children()) {
          if (child->Vater == father && child->Mutter == mother && !done.count(child->Id)) {
            if (first) {
              BreakLine();
              Label("Kinder: ", L7);
              first = false;
            }
            childLine(position, *child, ") ");
            done.insert(child->Id);
          }
          ++position;
        }
      }
      Outdent(L3);
      Outdent(L12);
    }
  }
  if (set_.test(attrKinder)) {
    std::size_t left = 0;
    for (const auto& child : p.children()) left += done.count(child->Id) ? 0 : 1;
    if (left == 0) return;
    SectionRule();
    Label("Kinder: ", L7);
    Indent(L12);
    std::size_t position = 0;
    for (const auto& child : p.children()) {
      // Here the number closes with ")" and without a blank. In the text file both forms end with
      // one blank: the padding adds it here, while the marriages' ") " carries its own.
      if (!done.count(child->Id)) childLine(position, *child, ")");
      ++position;
    }
    Outdent(L12);
  }
}

void TAttrPrinterKartei::PrintPhotos() {
  TPersonDetail& p = *person_;
  std::vector<const TMedia*> photos;
  for (const auto& m : p.mediae())
    if (IsImageFile(m->File)) photos.push_back(m.get());
  if (photos.empty()) return;
  TPrintArea& a = *area_;
  ICanvas& c = *a.canvas;
  const int gap = c.MmToX(5), mm1 = c.MmToX(1), mm1y = c.MmToY(1);
  // Cells share the width less 10 mm and the gaps. Width 1800, 10 mm = 100, gap 50 and 3 columns
  // give (1800 - 100 - 100) / 3 = 533, and a ratio of 75 makes photos 399 high.
  const int cellWidth = std::max(1, (a.right - a.left - c.MmToX(10) - gap * (columns_ - 1)) / columns_);
  const int photoHeight = cellWidth * ratio_ / 100;
  // Pages before the section when the rule's 4 mm, the heading lines and one photo row would not
  // fit, so the heading never stands alone at a page end.
  if (a.y + 3 * lineHeight_ + c.MmToY(4) + photoHeight > a.bottom) host_->NewPage(a);
  SectionRule();
  Label("Fotos: ", 0);
  a.y += lineHeight_ / 2;
  BreakLine();
  for (std::size_t k = 0; k < photos.size(); ++k) {
    const int col = static_cast<int>(k) % columns_;
    if (col == 0 && a.y + photoHeight + 2 * lineHeight_ > a.bottom) host_->NewPage(a);
    const TCanvasRect cell{a.left + col * (cellWidth + gap), a.y, a.left + col * (cellWidth + gap) + cellWidth,
                           a.y + photoHeight};
    const std::string path = photos[k]->fullPath();
    int w = 0, h = 0;
    const bool loaded = !a.ToTextFile() && c.PictureSize(path, w, h) && w > 0 && h > 0;
    if (loaded) {
      const int aw = cell.Width() - 2 * mm1, ah = cell.Height() - 2 * mm1y;
      // Fits into the cell less 1 mm on each side and keeps the aspect ratio. With room of 500 by
      // 380 and a picture of 1000 by 500, min(0.5, 0.76) = 0.5 gives 500 by 250, centred across
      // and standing 1 mm above the cell's bottom.
      const double scale = std::min(double(aw) / w, double(ah) / h);
      const int dw = static_cast<int>(w * scale), dh = static_cast<int>(h * scale);
      const int x = cell.left + (cell.Width() - dw) / 2, y = cell.bottom - mm1y - dh;
      c.Picture({x, y, x + dw, y + dh}, path);
      c.SetPen(TCanvasPen{});
      c.SetBrush(TCanvasBrush{});
      c.Rectangle({x - mm1, y - mm1y, x + dw + mm1, y + dh + mm1y});
    } else if (!a.ToTextFile()) {
      // A picture that cannot be loaded keeps its place and its caption, and
      // says why it is missing.
      DrawMissingPicture(c, {cell.left + mm1, cell.top + mm1y, cell.right - mm1, cell.bottom - mm1y}, lineHeight_);
    }
    {
      // Each caption gets one line below the cell, centred when narrower than the cell, else
      // clipped from its left edge.
      std::vector<std::string> captions{photos[k]->Title};
      if (set_.test(attrFotoDateinamen)) captions.push_back(photos[k]->File);
      int y = cell.bottom;
      for (const std::string& caption : captions) {
        const int width = c.TextWidth(caption);
        c.TextClipped({cell.left, y, cell.right, y + lineHeight_},
                      width < cell.Width() ? cell.left + (cell.Width() - width) / 2 : cell.left, y, caption);
        if (a.ToTextFile()) {
          a.textFile->WriteText(caption);
          a.textFile->WriteLineBreak();
        }
        y += lineHeight_;
      }
    }
    // y moves only when a row is full or the last photo is done: by the photo height, one line and
    // 5 mm.
    if (col == columns_ - 1 || k + 1 == photos.size()) a.y += lineHeight_ + photoHeight + c.MmToY(5);
  }
  a.x = a.left;
}

// The rule, the heading and the indent come with the first non-image file; the indent is undone
// only when it was taken.
void TAttrPrinterKartei::PrintOtherMedia() {
  TPersonDetail& p = *person_;
  bool first = true;
  for (const auto& m : p.mediae()) {
    if (IsImageFile(m->File)) continue;
    if (first) {
      BreakLine();
      TPrintArea& a = *area_;
      a.canvas->SetPen(TCanvasPen{});
      a.canvas->Line(a.left, a.y, a.right, a.y);
      Down(a.canvas->MmToY(2));
      Label("Angaben zu Multimediadateien:", 0);
      Indent(Letters(15));
      first = false;
    }
    BreakLine();
    Value(m->Title, Letters(22));
    Label("Datei:", Letters(9));
    Value(m->File, 0);
  }
  if (!first) Outdent(Letters(15));
}
