// The person text renderer of index cards: a form of labelled fields in
// columns (labels in the data font 2 points smaller and bold, on the
// values' baseline; columns measured in capital As: L15, V22, L9, ...), then
// ruled sections for parents, marriages with their children, further
// children, further relationships, a grid of photos and the other media.
// Lines are 1.3 font heights apart. Into a text file it writes the same
// texts, a blank for each tab.
#pragma once

#include "print/AttrPrinter.h"
#include "print/Canvas.h"

class TAttrPrinterKartei : public TAttrPrinter {
 public:
  int PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host, TPrintArea& area,
                  const TAttributeList& list) override;

  // The photo grid of [DruckPerson]: PhotoColumns(), and PhotoRatio() the
  // greatest height in percent of the width (1 or less: as wide as high).
  void SetPhotoGrid(int columns, int ratioPercent);

 protected:
  // Binds to the area and measures the fonts, line height and columns.
  void Measure(IPrintHost& host, TPrintArea& area);
  void Label(const std::string& text, int width);
  void Value(const std::string& text, int width);
  void Indent(int width);
  void Outdent(int width);
  void SectionRule();
  // y moves down; a new page when the next line no longer fits.
  void Down(int dy);
  // Width of n capital As in the data font.
  int Letters(int n) const { return letterWidth_ * n; }

  TCanvasFont dataFont_, labelFont_;
  int shift_ = 0;  // of labels, down to the values' baseline
  int letterWidth_ = 0;
  int columns_ = 1;
  int ratio_ = 100;
  int blankY_ = -1;  // the line whose tab still owes the text file a blank

 private:
  // Text at x in a font, moved down by shift; x then stands at least width
  // further than where it began.
  void Field(const std::string& text, int width, const TCanvasFont& font, int shift);
  void PrintMarriages();
  void PrintPhotos();
  void PrintOtherMedia();
};
