// THtmlVorfahrenListe: the window that writes the HTML ancestor pages
// ("Erstellung HTML-Vorfahrenliste"): the probands (the selected persons at
// first), the generation limits, the "ebd." rule and the parent links,
// whose changes go to the options 18 to 22 of the project (written when the
// window closes), and the proband order. Opened by "Vorfahrenlisten
// erzeugen ..."; it can run any number of times.
#pragma once

#include "html/AncestorListOptions.h"
#include "ui/html/HtmlGenerator.h"

class QSpinBox;

class THtmlVorfahrenListe : public THtmlGenerator {
  Q_OBJECT

 public:
  explicit THtmlVorfahrenListe(TViewManager& views, QWidget* parent = nullptr);

  // The choices of the controls as the generator takes them.
  TAncestorListOptions Options() const;
  bool OptionsChanged() const { return changed_; }

  QSpinBox* maximumGenerations = nullptr;
  QSpinBox* compactGenerations = nullptr;
  QCheckBox* ebdCheckbox = nullptr;
  QCheckBox* parentLink = nullptr;

 protected:
  std::string Generate(const std::string& dir, TRunControl& run) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StoreOptions();
  bool changed_ = false;
};

THtmlVorfahrenListe* ShowHtmlVorfahrenListe(TViewManager& views);
