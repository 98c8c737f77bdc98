// THtmlBlattListe: the window that writes person sheets, directories, lists
// and the photo album as HTML pages ("Erstellung von HTML-Blättern, -Listen,
// -Verzeichnissen"). It adds the start person (set by a drop on its field)
// to the shared generator window and runs the core sheet generator.
// The window keeps its choices while open and can run any number of times.
#pragma once

#include "html/HtmlSheetOptions.h"
#include "ui/html/HtmlGenerator.h"

class THtmlBlattListe : public THtmlGenerator {
  Q_OBJECT

 public:
  explicit THtmlBlattListe(TViewManager& views, QWidget* parent = nullptr);

  void SetStartPerson(int id);
  int StartPerson() const { return startPerson_; }
  // The choices of the controls as the generator takes them.
  THtmlSheetOptions Options() const;

 protected:
  std::string Generate(const std::string& dir, TRunControl& run) override;

 private:
  int startPerson_ = 0;
};

THtmlBlattListe* ShowHtmlBlattListe(TViewManager& views);
