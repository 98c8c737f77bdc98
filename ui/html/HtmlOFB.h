// THtmlOFB: the window that writes the HTML local family book ("Erstellung
// HTML-Ortsfamilienbuch"): the persons, the form of the entries, the index
// pages (the person list boxes, captioned as indexes here) and the places
// kept out of the place index. Opened by "Ortsfamilienbuch erzeugen ...";
// each run numbers the families afresh.
#pragma once

#include "html/FamilyBookOptions.h"
#include "ui/html/HtmlGenerator.h"

class THtmlOFB : public THtmlGenerator {
  Q_OBJECT

 public:
  explicit THtmlOFB(TViewManager& views, QWidget* parent = nullptr);

  TFamilyBookOptions Options() const;

  QLineEdit* ortsfilter = nullptr;

 protected:
  std::string Generate(const std::string& dir, TRunControl& run) override;
};

THtmlOFB* ShowHtmlOFB(TViewManager& views);
