// Renders one person, or one marriage, as running text on a print area: the
// name in bold, the chosen data as comma-separated phrases, then lines for
// address, comment, parents, marriages, children and links. It breaks lines
// at blanks, asks the host for a new page at the bottom limit, and mirrors
// every fragment and line break into the text file of the text-file mode.
// The person, host and area are not owned and are those of the last call;
// nothing else carries over between persons (the line height is measured
// anew). Subclasses (cards, local family book) replace PrintPerson.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "db/Citations.h"
#include "print/AttrPrinterInterface.h"

class TPerson;

class TAttrPrinter : public TAttrPrinterInterface {
 public:
  std::string AttributeText(int number) override;
  int LineHeight() override { return lineHeight_; }
  std::string AttributeLabel(int number) override;
  int PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host, TPrintArea& area,
                  const TAttributeList& list) override;
  int PrintMarriage(TAhnenDB& db, const TEheRec& marriage, const std::string& heading, IPrintHost& host,
                    TPrintArea& area, const TAttributeList& list) override;
  void PrintAttribute(int number, TPrintArea& area, IPrintHost& host) override;
  // A person named once more (a tree list meeting someone printed above):
  // the heading and name in bold as PrintPerson begins, then the remark;
  // returns the y below the text.
  int PrintReference(TPersonDetail& person, const std::string& heading, const std::string& remark, IPrintHost& host,
                     TPrintArea& area);

  // The person AttributeText and PrintAttribute speak of (not owned; may be
  // null, then only the fixed texts are given).
  void SetPerson(TPersonDetail* person) { person_ = person; }
  // The database the citations of source fields are read from (not owned).
  // Without one a source field prints its text as it stands.
  void SetDatabase(TAhnenDB* db) { db_ = db; }

  // Binds the text flow to a host and area and measures the line height
  // from the canvas's current font.
  void Attach(IPrintHost& host, TPrintArea& area);

  // --- text flow, on the attached area ---------------------------------------
  // Prints text from x on, broken at blanks over as many lines as it needs.
  void PrintWrapped(std::string text);
  // Prints text unbroken at x; on the next line when it does not fit.
  void PrintFragment(const std::string& text);
  void NewLine();
  // A new line unless x is at the left edge.
  void BreakLine();
  // The longest prefix of text not wider than width.
  std::string FitPrefix(const std::string& text, int width);
  // piece up to its last blank (or control character); the whole piece at
  // the left edge when it has none, else nothing.
  std::string CutAtBlank(const std::string& piece);
  // Takes off the front of text what fits into width, broken at a blank;
  // at the left edge at least one character, so that a narrow column still
  // makes progress.
  std::string TakeLinePiece(std::string& text, int width);

 protected:
  TPersonDetail* person_ = nullptr;  // the current person, not owned
  TAhnenDB* db_ = nullptr;           // not owned; may be null
  int lineHeight_ = 0;
  IPrintHost* host_ = nullptr;
  TPrintArea* area_ = nullptr;
  TAttributeSet set_;

  // A source field's citations whole (title, page, quality, date, text),
  // or its text when there is no database or the text says otherwise.
  std::string SourceText(const TCitationOwner& owner, const std::string& text) const;
  std::string PersonSourceText(TSourceField field, const std::string& text) const;
  // A field counts as given when it holds more than blanks, tabs and line breaks.
  static bool Set(const std::string& s);
  void PrintBold(const std::string& text);
  // Begins an entry: the text file's empty line and the bold heading and name.
  void PrintHeadedName(const std::string& heading);
  // The name form of relatives, chosen by attributes 0 and 15.
  std::string RelativeName(const TPerson& p) const;
  // The phrases after the name up to the comment (the name's bold ends
  // after the life dates, back to wasBold).
  void PrintPhrases(bool wasBold);
  void PrintLifeDates();
  void PrintAddress();

  // What a renderer changes in the relatives after the phrases (parents,
  // marriages, children, further relationships): the text after a
  // relative's name, the bold of the section heads, and whether a marriage
  // carries its place, source and comment lines.
  struct TRelationsStyle {
    std::function<std::string(const TPerson&)> afterName;
    bool boldHeads = true;
    bool marriageDetails = true;
  };
  void PrintRelations(const TRelationsStyle& style);
};
