/*
 * Draws the index card's form, with dotted boxes where the values would go. PrintForm reuses the
 * card's Measure, Label, Indent and Down, so labels, fonts and columns match the filled card,
 * while Box moves x past each box. person_ is cleared, so no person data reaches the form.
 */
#include "print/AttrPrinterKarteiLeer.h"

#include "print/PrintArea.h"
#include "print/PrintHost.h"

void TAttrPrinterKarteiLeer::Box(int width) {
  TPrintArea& a = *area_;
  // Clipped to the room left before the right edge; with no room, nothing is drawn and x stays. A
  // box is one unit lower than a line.
  width = std::min(width, a.right - a.x);
  if (width <= 0) return;
  a.canvas->SetPen(TCanvasPen{0, 1, TPenStyle::Dot});
  a.canvas->SetBrush(TCanvasBrush{});
  a.canvas->Rectangle({a.x, a.y, a.x + width, a.y + lineHeight_ - 1});
  a.x += width;
}

void TAttrPrinterKarteiLeer::BoxToEnd() { Box(area_->right - area_->x); }

void TAttrPrinterKarteiLeer::RuleAcross() {
  TPrintArea& a = *area_;
  a.canvas->SetPen(TCanvasPen{0, 1, TPenStyle::Dot});
  a.canvas->Line(a.left, a.y, a.right, a.y);
}

int TAttrPrinterKarteiLeer::PrintForm(IPrintHost& host, TPrintArea& area, const TAttributeList& list,
                                      const std::vector<std::string>& fieldNames) {
  Measure(host, area);
  person_ = nullptr;
  set_ = AttributeSetOf(list);
  const int L15 = Letters(15), V22 = Letters(22), L9 = Letters(9), L3 = Letters(3), L12 = Letters(12);
  // Each field ends with NewLine rather than BreakLine, so a new line begins even after a box that
  // runs to the edge.
  auto field = [&](const std::string& label, int width) {
    Label(label, L15);
    if (width > 0) Box(width);
    else BoxToEnd();
    NewLine();
  };
  field("Name:", V22);
  field("Name durch Heirat: ", V22);
  Label("Datenbank-Id:", L15);
  Box(V22);
  Label(" Kartei-Nr:", L9);
  Box(V22);
  NewLine();
  for (const char* label :
       {"Lebensort:", "Bürgerort:", "Beruf:", "Ausbildung: ", "Geburt: ", "Taufe: ", "Tod:", "Bestattung:", "Adresse:"})
    field(label, 0);
  Label("Todesursache:", L15);
  Box(V22);
  Label(" Religion:", L9);
  BoxToEnd();
  NewLine();
  field("Quelle:", 0);
  for (const std::string& name : fieldNames) field(name + ": ", 0);
  Label("Kommentar: ", L15);
  // Leaves the rest of the label's line and three more lines free for a handwritten comment.
  for (int i = 0; i < 4; ++i) NewLine();
  RuleAcross();
  Down(area.canvas->MmToY(2));
  if (set_.test(attrVater)) field("Vater: ", 0);
  if (set_.test(attrMutter)) field("Mutter: ", 0);
  if (set_.test(attrEhen)) {
    RuleAcross();
    Down(area.canvas->MmToY(2));
    Label("Ehen/Partnerschaften: ", 0);
    NewLine();
    // Three blank marriages, each with a partner line and a line of wedding and divorce boxes 14
    // letters wide.
    for (int n = 1; n <= 3; ++n) {
      Indent(L12);
      // Indent moves only the left edge, so x is set to it by hand before the number's label.
      area.x = area.left;
      Label(std::to_string(n) + ":", L3);
      BoxToEnd();
      NewLine();
      Label("Heirat:", Letters(8));
      Box(Letters(14));
      Label(" Scheidung:", Letters(10));
      Box(Letters(14));
      Outdent(L12);
      NewLine();
    }
  }
  if (set_.test(attrKinder)) {
    Label("Kinder: ", 0);
    NewLine();
    Indent(L12);
    area.x = area.left;
    // Ten numbered child lines, indented like the filled card's children.
    for (int n = 1; n <= 10; ++n) {
      Label(std::to_string(n) + ")", L3);
      BoxToEnd();
      NewLine();
    }
    Outdent(L12);
    area.x = area.left;
  }
  if (set_.test(attrBeziehungen)) {
    Label("Weitere Beziehungen: ", 0);
    NewLine();
    for (int n = 0; n < 3; ++n) {
      Box(Letters(13));
      Label(": ", 0);
      BoxToEnd();
      NewLine();
    }
  }
  // One media section serves both photos and other media, with three title and file lines.
  if (set_.test(attrAndereMedien) || set_.test(attrFotos)) {
    Label("Angaben zu Multimediadateien:", 0);
    NewLine();
    for (int n = 0; n < 3; ++n) {
      Label("Titel: ", Letters(7));
      Box(V22);
      Label(" Datei: ", L9);
      BoxToEnd();
      NewLine();
    }
  }
  return area.y + lineHeight_;
}
