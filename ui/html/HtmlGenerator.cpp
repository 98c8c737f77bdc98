#include "ui/html/HtmlGenerator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "html/HtmlSheetGenerator.h"
#include "html/StyleSheet.h"
#include "ui/desk/ViewManager.h"
#include "ui/print/DruckEinstellungenDlg.h"
#include "ui/search/SelectedPersons.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/WebBrowser.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QCheckBox* Box(QWidget* parent, const char* name, const char* text, bool checked = true) {
  auto* b = Named(new QCheckBox(U(text), parent), name);
  b->setChecked(checked);
  return b;
}

struct TPageBox {
  THtmlSheetPage page;
  const char* name;
  const char* text;
};

const TPageBox kPageBoxes[] = {{hpListFirstName, "personListFirstNameDoc", "Personenliste sortiert nach Vorname"},
                               {hpListLastName, "personListLastNameDoc", "Personenliste sortiert nach Familienname"},
                               {hpListPlace, "personListLocationDoc", "Personenliste sortiert nach Ortsnamen"},
                               {hpListBuergerort, "personListBuergerortDoc", "Personenliste sortiert nach Bürgerort"},
                               {hpListOccupation, "personListBerufDoc", "Personenliste sortiert nach Beruf"},
                               {hpListBirth, "personListBirthDoc", "Personenliste sortiert nach Geburt bzw. Taufe"},
                               {hpListDeath, "personListDeathDoc", "Personenliste sortiert nach Tod bzw. Bestattung"},
                               {hpListSource, "PersonListQuellenDoc", "Personenliste sortiert nach Quellen"},
                               {hpFirstNames, "firstnameDoc", "Vornamenverzeichnis"},
                               {hpLastNames, "lastnameDoc", "Familiennamenverzeichnis"},
                               {hpPlaces, "locationListDoc", "Ortsnamenverzeichnis"},
                               {hpBuergerorte, "buergerortDoc", "Bürgerortsverzeichnis"},
                               {hpOccupations, "berufDoc", "Berufsverzeichnis"},
                               {hpSheets, "personDoc", "Karteiblätter"},
                               {hpSources, "quellenDoc", "Quellenverzeichnis"},
                               {hpAlbum, "fotoDoc", "Fotoalbum"}};

}  // namespace

THtmlGenerator::THtmlGenerator(TViewManager& views, const char* caption, int printPage, QWidget* parent,
                               TArrangement arrangement)
    : TStandardDlg(parent, "&Schliessen"), views_(views), printPage_(printPage) {
  const bool wide = arrangement == TArrangement::Wide;
  setWindowTitle(U(caption));
  CloseBtn->setObjectName(QStringLiteral("closeButton"));
  CloseBtn->setToolTip(U("Formular schliessen"));

  GroupBox1 = Named(new QGroupBox(U("Welche Personen sollen im HTML-Dokument angezeigt werden ? "), this), "GroupBox1");
  ExportAll = Named(new QRadioButton(U("&Alle Personen"), GroupBox1), "ExportAll");
  ExportSelected = Named(new QRadioButton(U("&Nur ausgewählte Personen"), GroupBox1), "ExportSelected");
  ExportAll->setChecked(true);
  selectPersonBtn = Button(GroupBox1, "selectPersonBtn", "&Personenauswahl anzeigen");
  auto* whoRow = new QGridLayout(GroupBox1);
  whoRow->addWidget(ExportAll, 0, 0);
  // Wide: the three side by side; else the button beside the choice it makes.
  whoRow->addWidget(ExportSelected, wide ? 0 : 1, wide ? 1 : 0);
  whoRow->addWidget(selectPersonBtn, wide ? 0 : 1, wide ? 2 : 1);
  whoRow->setColumnStretch(wide ? 3 : 2, 1);

  auto* docs = Named(new QGroupBox(U("Welche Dokumente sollen erstellt werden?"), this), "DokumenteGroup");
  auto* grid = new QGridLayout(docs);
  startDoc = Box(docs, "startDoc", "Startseite");
  startDoc->setEnabled(false);
  showStartPerson = Box(docs, "showStartPerson", "Startperson anzeigen");
  selPerson = Named(new QLineEdit(docs), "selPerson");
  selPerson->setReadOnly(true);
  selPerson->setPlaceholderText(U("(Bitte Startperson bestimmen)"));
  grid->addWidget(startDoc, 0, 0);
  grid->addWidget(showStartPerson, 1, 0);
  grid->addWidget(selPerson, 1, 1);
  // Wide: one box a line, so that all sixteen long texts stay readable.
  int row = 2, column = 0;
  for (const TPageBox& b : kPageBoxes) {
    pageBoxes[b.page] = Box(docs, b.name, b.text);
    if (wide) {
      grid->addWidget(pageBoxes[b.page], row++, 0, 1, 2);
      continue;
    }
    grid->addWidget(pageBoxes[b.page], row, column);
    if (++column == 2) column = 0, ++row;
  }

  auto* data = Named(new QGroupBox(U("Welche Daten sollen angezeigt werden ? "), this), "DatenGroup");
  dataBox_ = new QVBoxLayout(data);
  Button1 = Button(data, "Button1", "Datenfelder && -optionen bestimmen...");
  personEntryCompactForm = Box(data, "personEntryCompactForm", "Personeneinträge in kompakter Form");
  dataBox_->addWidget(Button1);
  dataBox_->addWidget(personEntryCompactForm);

  auto* places = Named(new QGroupBox(U("Datenfelder für Ortsnamenverzeichnis"), this), "OrteGroup");
  auto* placeBox = new QGridLayout(places);
  ort = Box(places, "ort", "Lebensort");
  buergerort = Box(places, "buergerort", "Bürgerort", false);
  Geburtsort = Box(places, "Geburtsort", "Geburtsort");
  taufort = Box(places, "taufort", "Taufort");
  Sterbeort = Box(places, "Sterbeort", "Sterbeort");
  Bestattungsort = Box(places, "Bestattungsort", "Bestattungsort");
  int i = 0;
  for (QCheckBox* b : {ort, buergerort, Geburtsort, taufort, Sterbeort, Bestattungsort}) {
    placeBox->addWidget(b, i / 3, i % 3);
    ++i;
  }

  auto* web = Named(new QGroupBox(U("HTML Angaben"), this), "HtmlGroup");
  auto* form = new QFormLayout(web);
  webDir = Named(new QLineEdit(web), "webDir");
  if (Config) webDir->setText(ToQ(DefaultWebDir(Config->DBPath)));
  SelectDataDirBtn = Button(web, "SelectDataDirBtn", "A&endern ...");
  auto* dirRow = new QHBoxLayout;
  dirRow->addWidget(webDir, 1);
  dirRow->addWidget(SelectDataDirBtn);
  form->addRow(U("Ausgabeverzeichnis:"), dirRow);
  HomePageURL = Named(new QLineEdit(web), "HomePageURL");
  HomePageURL->setToolTip(U("Zusätzliche URL, die auf jeder erzeugten Seite angezeigt wird."));
  form->addRow(U("URL zu Homepage:"), HomePageURL);
  HomePageText = Named(new QLineEdit(U("Homepage"), web), "HomePageText");
  HomePageText->setToolTip(U("Text, der auf jeder Seite angezeigten URL"));
  form->addRow(U("Text:"), HomePageText);
  fileextension = Named(new QLineEdit(U("html"), web), "fileextension");
  form->addRow(U("Dateinamenendung:"), fileextension);
  cssStyle = Named(new QComboBox(web), "cssStyle");
  cssStyle->addItems({U("Standard"), U("Altmodisch"), U("Ortsfamilienbuch"), U("Ahnenliste")});
  cssStyle->setToolTip(U("Formatierung kann nachträglich in Datei orvelin.css angepasst werden"));
  form->addRow(U("Formatierung:"), cssStyle);
  probandenLabel = new QLabel(U("Probanden sortiert nach:"), web);
  probandenSortierung = Named(new QComboBox(web), "probandenSortierung");
  probandenSortierung->addItems(
      {U("Datenbank-Id"), U("Nachname"), U("Vorname"), U("Karteinummer"), U("Ort"), U("Bürgerort")});
  probandenSortierung->setCurrentIndex(1);
  form->addRow(probandenLabel, probandenSortierung);
  probandenLabel->hide();
  probandenSortierung->hide();

  extra_ = new QVBoxLayout;
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  if (wide) Body()->addWidget(GroupBox1);
  else left->addWidget(GroupBox1);
  left->addWidget(docs);
  left->addLayout(extra_);
  auto* right = new QVBoxLayout;
  right->addWidget(data);
  right->addWidget(places);
  right->addWidget(web);
  right->addStretch(1);
  columns->addLayout(left, wide ? 1 : 3);
  columns->addLayout(right, wide ? 1 : 2);
  Body()->addLayout(columns);

  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  run_->CancelButton()->setObjectName(QStringLiteral("StoppBtn"));
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(run_->Bar(), 1);
  runRow->addWidget(run_->CancelButton());
  Body()->addLayout(runRow);

  generateBtn =
      Button(this, "generateBtn", BrowserHandlerExists() ? "Dateien &erstellen und ansehen" : "Dateien erstellen");
  generateBtn->setDefault(true);
  AddButton(generateBtn);

  connect(generateBtn, &QPushButton::clicked, this, [this] { generateBtnClick(); });
  connect(selectPersonBtn, &QPushButton::clicked, this, [this] { Guarded([this] { selectPersonBtnClick(); }); });
  connect(SelectDataDirBtn, &QPushButton::clicked, this, [this] { SelectDataDirBtnClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
}

void THtmlGenerator::AddPrintSettingsHint(QBoxLayout* layout) {
  for (const char* line : {"Die in den Karteiblättern auszugebenden", "Daten können in den Druckeinstellungen",
                           "im Register HTML/Web definiert werden."})
    layout->addWidget(new QLabel(U(line)));
}

bool THtmlGenerator::SelectedOnly() const { return ExportSelected->isChecked(); }

std::array<bool, kSheetPageCount> THtmlGenerator::Pages() const {
  std::array<bool, kSheetPageCount> pages{};
  for (int k = 0; k < kSheetPageCount; ++k) pages[k] = pageBoxes[k]->isChecked();
  return pages;
}

std::string THtmlGenerator::Extension() const {
  const QString ext = fileextension->text().trimmed();
  return ext.isEmpty() ? "html" : FromQ(ext.startsWith('.') ? ext.mid(1) : ext);
}

int THtmlGenerator::Style() const { return HtmlStyleNumber(FromQ(cssStyle->currentText())); }

THtmlSettings THtmlGenerator::Settings() const {
  THtmlSettings s = ReadHtmlSettings(*Config);
  s.footer.homePageUrl = FromQ(HomePageURL->text().trimmed());
  s.footer.homePageText = FromQ(HomePageText->text());
  return s;
}

void THtmlGenerator::selectPersonBtnClick() {
  ExportSelected->setChecked(true);
  ShowSelectionWindow(views_);
}

void THtmlGenerator::SelectDataDirBtnClick() {
  FileRequest r;
  r.title = U("Wählen Sie bitte das Verzeichnis aus!");
  r.kind = FileRequestKind::Directory;
  r.directory = webDir->text();
  if (const std::optional<QString> chosen = ChooseDirectory(this, r)) webDir->setText(*chosen);
}

void THtmlGenerator::Button1Click() {
  if (Config) ShowPrintSettings(this, *Config, printPage_);
}

void THtmlGenerator::generateBtnClick() {
  if (!AhnenDB || !Config || run_->Running()) return;
  const std::string dir = FromQ(webDir->text().trimmed());
  std::string startPage;
  generateBtn->setEnabled(false);
  const bool ok = Guarded([&] { startPage = Generate(dir, *run_); });
  generateBtn->setEnabled(true);
  if (!ok || startPage.empty()) return;
  ShowInformation(kHtmlFilesWritten);
  // A browser that fails to start leaves the pages as they are.
  if (BrowserHandlerExists()) OpenInBrowser(ToQ(startPage));
}
