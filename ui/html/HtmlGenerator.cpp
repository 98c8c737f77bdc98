/*
 * Builds the shared dialog for writing HTML pages: which persons to include, one check box per
 * page kind, the data and living-person options, the place fields, the output settings, a progress
 * row and the generate button. Subclasses read the controls through the accessors and supply
 * Generate. generateBtnClick calls Generate with the output directory and the run control, then
 * reports the result and opens the start page it returns. The living options and the charset are
 * read from the configuration file at construction; any change to them sets livingChanged_, and
 * closeEvent writes them back.
 */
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
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "html/HtmlSheetGenerator.h"
#include "html/LivingSettings.h"
#include "html/StyleSheet.h"
#include "render/QtThumbnailer.h"
#include "ui/base/DruckEinstellungenDlg.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/WebBrowser.h"

namespace {

// Ties a page kind to the object name and label of its check box.
struct TPageBox {
  THtmlSheetPage page;
  const char* name;
  const char* text;
};

// The page value is the index into pageBoxes, and Pages reads every index below kSheetPageCount,
// so each page kind in that range needs an entry here; the order of entries only sets their order
// on screen.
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
  // Wide puts the person choice across the full width and gives both columns equal width;
  // otherwise it sits in the left column, which gets three parts of five.
  const bool wide = arrangement == TArrangement::Wide;
  setWindowTitle(ToQ(caption));
  SetHelpContext(this, kHelpHtmlSheets);
  CloseBtn->setObjectName(QStringLiteral("closeButton"));
  CloseBtn->setToolTip(ToQ("Formular schliessen"));

  GroupBox1 =
      Named(new QGroupBox(ToQ("Welche Personen sollen im HTML-Dokument angezeigt werden ? "), this), "GroupBox1");
  ExportAll = Named(new QRadioButton(ToQ("&Alle Personen"), GroupBox1), "ExportAll");
  ExportSelected = Named(new QRadioButton(ToQ("&Nur ausgewählte Personen"), GroupBox1), "ExportSelected");
  ExportAll->setChecked(true);
  selectPersonBtn = Button(GroupBox1, "selectPersonBtn", "&Personenauswahl anzeigen");
  auto* whoRow = new QGridLayout(GroupBox1);
  whoRow->addWidget(ExportAll, 0, 0);
  // Wide: the three side by side; else the button beside the choice it makes.
  whoRow->addWidget(ExportSelected, wide ? 0 : 1, wide ? 1 : 0);
  whoRow->addWidget(selectPersonBtn, wide ? 0 : 1, wide ? 2 : 1);
  // The column after the last one used takes the spare width, so the controls stay packed on the
  // left: column 3 in the wide layout, column 2 otherwise.
  whoRow->setColumnStretch(wide ? 3 : 2, 1);

  auto* docs = Named(new QGroupBox(ToQ("Welche Dokumente sollen erstellt werden?"), this), "DokumenteGroup");
  auto* grid = new QGridLayout(docs);
  // The start page is always written, so its box is checked and cannot be unchecked.
  startDoc = CheckBox(docs, "startDoc", "Startseite", true);
  startDoc->setEnabled(false);
  showStartPerson = CheckBox(docs, "showStartPerson", "Startperson anzeigen", true);
  // Read-only: only the subclass fills it, with the chosen start person.
  selPerson = Named(new QLineEdit(docs), "selPerson");
  selPerson->setReadOnly(true);
  selPerson->setPlaceholderText(ToQ("(Bitte Startperson bestimmen)"));
  grid->addWidget(startDoc, 0, 0);
  grid->addWidget(showStartPerson, 1, 0);
  grid->addWidget(selPerson, 1, 1);
  // Wide: one box a line, so that all sixteen long texts stay readable.
  int row = 2, column = 0;
  // Rows 0 and 1 hold the start page and the start person. In the narrow layout two boxes share a
  // row: the first goes to (2,0), the second to (2,1) and the third to (3,0), so sixteen boxes
  // fill rows 2 to 9. In the wide layout each box spans both columns, on rows 2 to 17.
  for (const TPageBox& b : kPageBoxes) {
    pageBoxes[b.page] = CheckBox(docs, b.name, b.text, true);
    if (wide) {
      grid->addWidget(pageBoxes[b.page], row++, 0, 1, 2);
      continue;
    }
    grid->addWidget(pageBoxes[b.page], row, column);
    if (++column == 2) column = 0, ++row;
  }

  auto* data = Named(new QGroupBox(ToQ("Welche Daten sollen angezeigt werden ? "), this), "DatenGroup");
  dataBox_ = new QVBoxLayout(data);
  Button1 = Button(data, "Button1", "Datenfelder && -optionen bestimmen...");
  personEntryCompactForm = CheckBox(data, "personEntryCompactForm", "Personeneinträge in kompakter Form", true);
  dataBox_->addWidget(Button1);
  dataBox_->addWidget(personEntryCompactForm);
  // Without a configuration the default living options are used, and closeEvent stores nothing.
  const TLivingOptions living = Config ? ReadLivingOptions(Config->ConfigFileName) : TLivingOptions();
  lebendeZeigen = CheckBox(data, "lebendeZeigen", "Lebende Personen vollständig zeigen", living.showLiving);
  lebendeZeigen->setToolTip(
      ToQ("Ohne diese Wahl werden von lebenden Personen nur die Namen gezeigt, keine Daten, Orte, Adressen, "
          "Berufe, Notizen, Bilder und Quellen."));
  lebendeAnonym =
      CheckBox(data, "lebendeAnonym", "Lebende Personen als \"Lebende Person\" zeigen", living.nameAsLiving);
  dataBox_->addWidget(lebendeZeigen);
  dataBox_->addWidget(lebendeAnonym);
  // Connected after the boxes got their stored values, so only a change made by the user marks the
  // options for storing.
  for (QCheckBox* b : {lebendeZeigen, lebendeAnonym})
    connect(b, &QCheckBox::toggled, this, [this] { livingChanged_ = true; });
  auto* yearsRow = new QHBoxLayout;
  // setValue after setRange keeps the stored value between low and kLivingMaxYears; the signal is
  // connected last, so loading the value does not count as a change.
  auto spin = [&](const char* name, int low, int value) {
    auto* box = Named(new QSpinBox(data), name);
    box->setRange(low, kLivingMaxYears);
    box->setValue(value);
    connect(box, &QSpinBox::valueChanged, this, [this] { livingChanged_ = true; });
    return box;
  };
  lebendJahre = spin("lebendJahre", kLivingMinYears, living.years);
  // A generation may be zero years, while the living limit has its own lower bound,
  // kLivingMinYears.
  generationJahre = spin("generationJahre", 0, living.generationYears);
  lebendJahre->setToolTip(ToQ("Ohne Tod oder Bestattung gilt als lebend, wer weniger Jahre vor heute geboren "
                              "oder getauft ist; ohne eigene Daten entscheiden Eltern und Kinder."));
  yearsRow->addWidget(new QLabel(ToQ("Lebend bis Jahre nach der Geburt:"), data));
  yearsRow->addWidget(lebendJahre);
  yearsRow->addWidget(new QLabel(ToQ("Jahre einer Generation:"), data));
  yearsRow->addWidget(generationJahre);
  yearsRow->addStretch();
  dataBox_->addLayout(yearsRow);

  auto* places = Named(new QGroupBox(ToQ("Datenfelder für Ortsnamenverzeichnis"), this), "OrteGroup");
  auto* placeBox = new QGridLayout(places);
  ort = CheckBox(places, "ort", "Lebensort", true);
  buergerort = CheckBox(places, "buergerort", "Bürgerort", false);
  Geburtsort = CheckBox(places, "Geburtsort", "Geburtsort", true);
  taufort = CheckBox(places, "taufort", "Taufort", true);
  Sterbeort = CheckBox(places, "Sterbeort", "Sterbeort", true);
  Bestattungsort = CheckBox(places, "Bestattungsort", "Bestattungsort", true);
  int i = 0;
  for (QCheckBox* b : {ort, buergerort, Geburtsort, taufort, Sterbeort, Bestattungsort}) {
    // Three boxes per row; for example i = 4, Sterbeort, lands at row 1, column 1.
    placeBox->addWidget(b, i / 3, i % 3);
    ++i;
  }

  auto* web = Named(new QGroupBox(ToQ("HTML Angaben"), this), "HtmlGroup");
  auto* form = new QFormLayout(web);
  webDir = Named(new QLineEdit(web), "webDir");
  // The output directory is derived from the database path; without a configuration the field
  // starts empty.
  if (Config) webDir->setText(ToQ(DefaultWebDir(Config->DBPath)));
  SelectDataDirBtn = Button(web, "SelectDataDirBtn", "A&endern ...");
  auto* dirRow = new QHBoxLayout;
  dirRow->addWidget(webDir, 1);
  dirRow->addWidget(SelectDataDirBtn);
  form->addRow(ToQ("Ausgabeverzeichnis:"), dirRow);
  HomePageURL = Named(new QLineEdit(web), "HomePageURL");
  HomePageURL->setToolTip(ToQ("Zusätzliche URL, die auf jeder erzeugten Seite angezeigt wird."));
  form->addRow(ToQ("URL zu Homepage:"), HomePageURL);
  HomePageText = Named(new QLineEdit(ToQ("Homepage"), web), "HomePageText");
  HomePageText->setToolTip(ToQ("Text, der auf jeder Seite angezeigten URL"));
  form->addRow(ToQ("Text:"), HomePageText);
  fileextension = Named(new QLineEdit(ToQ("html"), web), "fileextension");
  form->addRow(ToQ("Dateinamenendung:"), fileextension);
  cssStyle = Named(new QComboBox(web), "cssStyle");
  // Style maps the shown text back to a number, so renaming an entry changes what is passed on.
  cssStyle->addItems({ToQ("Standard"), ToQ("Altmodisch"), ToQ("Ortsfamilienbuch"), ToQ("Ahnenliste")});
  cssStyle->setToolTip(ToQ("Formatierung kann nachträglich in Datei orvelin.css angepasst werden"));
  form->addRow(ToQ("Formatierung:"), cssStyle);
  zeichensatz = Named(new QComboBox(web), "zeichensatz");
  zeichensatz->addItems({ToQ("UTF-8"), ToQ("windows-1252")});
  zeichensatz->setToolTip(ToQ("windows-1252 nur für bestehende Seiten, deren Server diesen Zeichensatz sendet"));
  // Charset goes by index, so windows-1252 must stay the second entry.
  if (Config && ReadHtmlCharset(Config->ConfigFileName) == THtmlCharset::Windows1252) zeichensatz->setCurrentIndex(1);
  // The charset is stored together with the living options on close, so it sets the same flag.
  connect(zeichensatz, &QComboBox::currentIndexChanged, this, [this] { livingChanged_ = true; });
  form->addRow(ToQ("Zeichensatz:"), zeichensatz);
  probandenLabel = new QLabel(ToQ("Probanden sortiert nach:"), web);
  probandenSortierung = Named(new QComboBox(web), "probandenSortierung");
  probandenSortierung->addItems(
      {ToQ("Datenbank-Id"), ToQ("Nachname"), ToQ("Vorname"), ToQ("Karteinummer"), ToQ("Ort"), ToQ("Bürgerort")});
  // Hidden, yet Options in the subclass still reads its text, which starts as the second entry.
  probandenSortierung->setCurrentIndex(1);
  form->addRow(probandenLabel, probandenSortierung);
  probandenLabel->hide();
  probandenSortierung->hide();

  // Left empty here for subclasses to fill with their own controls below the page boxes.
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

  // The label mentions viewing only when a browser handler exists, the same test generateBtnClick
  // uses before opening the start page.
  generateBtn =
      Button(this, "generateBtn", BrowserHandlerExists() ? "Dateien &erstellen und ansehen" : "Dateien erstellen");
  generateBtn->setDefault(true);
  AddButton(generateBtn);

  connect(generateBtn, &QPushButton::clicked, this, [this] { generateBtnClick(); });
  // These two handlers are wrapped in Guarded here, while generateBtnClick guards its own calls.
  connect(selectPersonBtn, &QPushButton::clicked, this, [this] { Guarded([this] { selectPersonBtnClick(); }); });
  connect(SelectDataDirBtn, &QPushButton::clicked, this, [this] { SelectDataDirBtnClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
}

void THtmlGenerator::AddPrintSettingsHint(QBoxLayout* layout) {
  for (const char* line : {"Die in den Karteiblättern auszugebenden", "Daten können in den Druckeinstellungen",
                           "im Register HTML/Web definiert werden."})
    layout->addWidget(new QLabel(ToQ(line)));
}

bool THtmlGenerator::SelectedOnly() const { return ExportSelected->isChecked(); }

// Each entry is indexed by page kind, just as pageBoxes was filled from kPageBoxes.
std::array<bool, kSheetPageCount> THtmlGenerator::Pages() const {
  std::array<bool, kSheetPageCount> pages{};
  for (int k = 0; k < kSheetPageCount; ++k) pages[k] = pageBoxes[k]->isChecked();
  return pages;
}

std::string THtmlGenerator::Extension() const {
  const QString ext = fileextension->text().trimmed();
  // Empty text gives html, and one leading dot is dropped: ".htm" gives htm, while "..htm" gives
  // ".htm".
  return ext.isEmpty() ? "html" : FromQ(ext.startsWith('.') ? ext.mid(1) : ext);
}

TLivingOptions THtmlGenerator::Living() const {
  TLivingOptions o;
  o.showLiving = lebendeZeigen->isChecked();
  o.nameAsLiving = lebendeAnonym->isChecked();
  o.years = lebendJahre->value();
  o.generationYears = generationJahre->value();
  return o;
}

void THtmlGenerator::closeEvent(QCloseEvent* event) {
  // Stored only after a change and only when a configuration exists; Guarded keeps a failed write
  // from blocking the close.
  if (livingChanged_ && Config)
    Guarded([this] {
      StoreLivingOptions(Living(), Config->ConfigFileName);
      StoreHtmlCharset(Charset(), Config->ConfigFileName);
    });
  // Cleared in every case, so closing again without new changes writes nothing.
  livingChanged_ = false;
  TStandardDlg::closeEvent(event);
}

int THtmlGenerator::Style() const { return HtmlStyleNumber(FromQ(cssStyle->currentText())); }

THtmlSettings THtmlGenerator::Settings() const {
  // Needs Config, which generateBtnClick checks before Generate can reach this; the footer and the
  // charset come from the window, not from the stored settings.
  THtmlSettings s = ReadHtmlSettings(*Config);
  s.footer.homePageUrl = FromQ(HomePageURL->text().trimmed());
  s.footer.homePageText = FromQ(HomePageText->text());
  s.charset = Charset();
  s.thumbnails = &QtThumbnailer();
  return s;
}

THtmlCharset THtmlGenerator::Charset() const {
  return zeichensatz->currentIndex() == 1 ? THtmlCharset::Windows1252 : THtmlCharset::Utf8;
}

void THtmlGenerator::selectPersonBtnClick() {
  // Asking for the selection also switches the export to the selected persons.
  ExportSelected->setChecked(true);
  views_.ShowSelectedPersons();
}

void THtmlGenerator::SelectDataDirBtnClick() {
  FileRequest r;
  r.title = ToQ("Wählen Sie bitte das Verzeichnis aus!");
  r.kind = FileRequestKind::Directory;
  r.directory = webDir->text();
  // If the choice is cancelled, the directory field keeps its text.
  if (const std::optional<QString> chosen = ChooseDirectory(this, r)) webDir->setText(*chosen);
}

void THtmlGenerator::Button1Click() {
  // Opens the print settings at the page given at construction.
  if (Config) ShowPrintSettings(this, *Config, printPage_);
}

void THtmlGenerator::generateBtnClick() {
  // A second run is not started while one is still going, even if the button is reached during the
  // run.
  if (!AhnenDB || !Config || run_->Running()) return;
  const std::string dir = FromQ(webDir->text().trimmed());
  std::string startPage;
  // Disabled for the run and enabled again whether Generate returned normally or threw.
  generateBtn->setEnabled(false);
  const bool ok = Guarded([&] { startPage = Generate(dir, *run_); });
  generateBtn->setEnabled(true);
  // declined_ is set by Generate; it only counts when the run itself did not fail.
  if (ok && declined_) {
    // Nothing was written: the bar goes back, and the user is told.
    run_->Bar()->setValue(0);
    ShowInformation(kNothingWritten);
  }
  // A failure, or a run that wrote no start page, ends here without the success message.
  if (!ok || startPage.empty()) return;
  std::string message = kHtmlFilesWritten;
  // When living persons are not shown in full, a report built from the run's hidden count and the
  // anonymous choice is added to the message.
  if (!lebendeZeigen->isChecked()) message += "\n" + LivingHiddenReport(livingHidden_, lebendeAnonym->isChecked());
  ShowInformation(message);
  // A browser that fails to start leaves the pages as they are.
  if (BrowserHandlerExists()) Guarded([&] { OpenInBrowser(QUrl::fromLocalFile(ToQ(startPage))); });
}
