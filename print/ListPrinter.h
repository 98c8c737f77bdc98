// The body of every print window: the persons to print (by id, read anew
// for each job), the job run with its page frame from the print settings,
// the page geometry and data font, one boxed person entry through the
// person text renderer, and the page break inside an entry. A concrete list
// gives its title, text-file name, options section, attribute list and the
// body that walks its persons. The window and ovtool share it, and hand it
// the database and configuration it reads (not owned; they outlive it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "print/AttributeSet.h"
#include "print/PrintArea.h"
#include "print/PrintHost.h"

class IRunProgress;
class TAhnenDB;
class TAttrPrinter;
class TConfiguration;
class TPagePrinter;
class TPerson;
class TPersonDetail;
struct TPrintJobSettings;

class TListPrinter : public IPrintHost {
 public:
  TListPrinter(TAhnenDB& db, const TConfiguration& config);
  ~TListPrinter() override;

  // The persons of the window's list, in order; the same id may repeat.
  void SetPersons(std::vector<int> ids) { persons_ = std::move(ids); }
  const std::vector<int>& Persons() const { return persons_; }

  // The page printer settings of [DruckAllgemein] (fonts "Courier" 10 in
  // text-file mode) with the title of the first person's list.
  TPrintJobSettings JobSettings(bool textFile, const std::string& dateText);
  // Begins the document, runs the body, ends the document also when the
  // body fails. False when the user stopped it (the pages so far stay).
  bool Run(TPagePrinter& printer, IRunProgress& progress);

  // The generation limit of the next runs instead of the section's maxGen
  // (still at most 50).
  void SetGenerationLimit(int limit) { generationLimit_ = limit; }

  // The print window's caption and help topic.
  virtual std::string Caption() const { return "Druckliste"; }
  virtual int HelpTopic() const { return 80; }
  virtual std::string ListTitle(const TPerson* person) const { return "---Liste---"; }
  // The text file's name, empty for a list without one. Each list names it
  // in kTextFileName too, so that it is known before a printer is made.
  static constexpr const char* kTextFileName = "ov-druck.txt";
  virtual std::string TextFileName() const { return kTextFileName; }
  virtual TAttributeList AttributeList() const;
  // The section of the print settings the list reads.
  virtual const TDruckListOptions& ListOptions() const;

  // IPrintHost
  void NewPage(TPrintArea& area) override;
  bool FontBold() const override;
  void SetFontBold(bool bold) override;

  // The text width tree lists keep: they indent no further than that.
  static constexpr double kMinTextWidthMm = 40;

 protected:
  virtual void PrintBody() = 0;
  // Changes a list makes to the page frame of its jobs.
  virtual void AdjustJobSettings(TPrintJobSettings& settings) const {}

  // The data font, numbering, box flag and generation limit (at most 50)
  // of the list's section.
  void CopyOptions();
  void SetupPage();
  void StartPage(const std::string& title);
  void SetDataFont(const TIniFont& font);
  // One entry: the rectangle from its top, inset by the box margin when
  // boxes are drawn; returns the y below it (its box bottom with boxes).
  int PrintEntry(TPersonDetail& person, const std::string& heading, const TCanvasRect& rect);
  // The frame of the finished entry (open at the top when it was continued).
  int CloseEntry(int textBottom);
  void BeginEntry(const TCanvasRect& rect, int level);
  // Asks the progress whether to stop; ends the run when so.
  void CheckStop();
  // The person of the title of continuation pages.
  void SetTitlePerson(int id);
  ICanvas& Canvas();

  TAhnenDB& db_;
  const TConfiguration& config_;
  TPagePrinter* printer_ = nullptr;
  IRunProgress* progress_ = nullptr;
  std::unique_ptr<TAttrPrinter> renderer_;
  TCanvasRect page_;  // printable area of the current page
  int marginX_ = 0;   // inner box margin
  int marginY_ = 0;
  int lineHeight_ = 0;
  TIniFont dataFont_;
  bool numbering_ = true;
  bool drawBox_ = true;
  int maxGen_ = 10;
  int hangingIndent_ = 0;
  std::string titleText_;  // the list title of the title person
  TPrintArea area_;
  bool entryInProgress_ = false;

 private:
  std::vector<int> persons_;
  int generationLimit_ = -1;  // none set
};

// The canvas font of a stored font.
TCanvasFont CanvasFontOf(const TIniFont& font);
// What every printout takes from the general print settings: copies,
// collation, margins, header and footer fonts; the title and date are the
// caller's.
TPrintJobSettings GeneralJobSettings(const TDruckAllgemeinOptions& options);
