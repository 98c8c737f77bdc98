#include "ui/exchange/GedExportForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "db/AhnenDB.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedZip.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

namespace {

QRadioButton* AddChoice(QGroupBox* box, QButtonGroup* group, const char* text, const char* name, int id) {
  auto* b = new QRadioButton(QString::fromUtf8(text), box);
  b->setObjectName(QString::fromLatin1(name));
  group->addButton(b, id);
  box->layout()->addWidget(b);
  return b;
}

// A multi-line field as its lines; an empty field has none.
std::vector<std::string> LinesOf(const QPlainTextEdit* edit) {
  std::vector<std::string> lines;
  const QString text = edit->toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split('\n')) lines.push_back(FromQ(line));
  return lines;
}

const TGedEncoding kCharsets[] = {TGedEncoding::Ansi, TGedEncoding::Ansel, TGedEncoding::Utf8};

}  // namespace

TGedExportForm::TGedExportForm(const QString& fileName, QWidget* desk, QWidget* parent) : TGedForm(fileName, parent) {
  setObjectName(QStringLiteral("GedExport"));
  setWindowTitle(QStringLiteral("GEDCOM-Datei Export"));
  RButton1->setText(QStringLiteral("Sch&liessen"));

  auto* which = new QHBoxLayout;
  ExportAll = new QRadioButton(QStringLiteral("&Alle Personen exportieren"), this);
  ExportAll->setObjectName(QStringLiteral("ExportAll"));
  ExportAll->setChecked(true);
  ExportSelected = new QRadioButton(QStringLiteral("&Nur ausgewählte Personen"), this);
  ExportSelected->setObjectName(QStringLiteral("ExportSelected"));
  selectPersonBtn = Button(this, "selectPersonBtn", "&Personenauswahl anzeigen");
  which->addWidget(ExportAll);
  which->addSpacing(12);
  which->addWidget(ExportSelected);
  which->addWidget(selectPersonBtn);
  which->addStretch(1);
  Body()->addLayout(which);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  auto* submitter = new QWidget(pages_);
  submitter->setObjectName(QStringLiteral("ErstellerPage"));
  auto* form = new QFormLayout(submitter);
  Name = new QLineEdit(submitter);
  Name->setObjectName(QStringLiteral("Name"));
  Adresse = new QPlainTextEdit(submitter);
  Adresse->setObjectName(QStringLiteral("Adresse"));
  Adresse->setTabChangesFocus(true);
  Adresse->setFixedHeight(64);
  Telefon = new QLineEdit(submitter);
  Telefon->setObjectName(QStringLiteral("Telefon"));
  Kommentar = new QPlainTextEdit(submitter);
  Kommentar->setObjectName(QStringLiteral("Kommentar"));
  Kommentar->setTabChangesFocus(true);
  Kommentar->setFixedHeight(64);
  form->addRow(QStringLiteral("Name:"), Name);
  form->addRow(QStringLiteral("Adresse:"), Adresse);
  form->addRow(QStringLiteral("Telefon:"), Telefon);
  form->addRow(QStringLiteral("Kommentar:"), Kommentar);
  pages_->addTab(submitter, QStringLiteral("Ersteller-Info"));

  auto* options = new QWidget(pages_);
  options->setObjectName(QStringLiteral("OptionenPage"));
  auto* optionsLayout = new QHBoxLayout(options);
  auto* tagsBox = new QGroupBox(QStringLiteral("Benutzerdefinierte Felder"), options);
  tagsBox->setObjectName(QStringLiteral("UserDefTags"));
  tagsBox->setLayout(new QVBoxLayout);
  UserDefTags = new QButtonGroup(this);
  AddChoice(tagsBox, UserDefTags, "als benutzerdefinierte Tags", "UserDefTagsTags", 0)->setChecked(true);
  AddChoice(tagsBox, UserDefTags, "als Kommentar schreiben", "UserDefTagsKommentar", 1);
  tagsBox->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  auto* charBox = new QGroupBox(QStringLiteral("Zeichensatzangabe"), options);
  charBox->setObjectName(QStringLiteral("Zeichensatz"));
  charBox->setLayout(new QVBoxLayout);
  Zeichensatz = new QButtonGroup(this);
  AddChoice(charBox, Zeichensatz, "ANSI", "ZeichensatzAnsi", 0);
  AddChoice(charBox, Zeichensatz, "ANSEL", "ZeichensatzAnsel", 1);
  // Every current program reads UTF-8, and it holds every character.
  AddChoice(charBox, Zeichensatz, "UTF-8", "ZeichensatzUtf8", 2)->setChecked(true);
  charBox->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  auto* versionBox = new QGroupBox(QStringLiteral("GEDCOM-Version"), options);
  versionBox->setObjectName(QStringLiteral("Version"));
  versionBox->setLayout(new QVBoxLayout);
  Version = new QButtonGroup(this);
  AddChoice(versionBox, Version, "GEDCOM 5.5", "Version55", 0)->setChecked(true);
  AddChoice(versionBox, Version, "GEDCOM 7.0 (UTF-8)", "Version70", 1);
  versionBox->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  // A GEDZIP archive holds GEDCOM 7.0 only; 7.0 is always UTF-8.
  if (IsGedZipName(FromQ(fileName))) {
    Version->button(1)->setChecked(true);
    versionBox->setEnabled(false);
  }
  const auto showCharset = [charBox, this] { charBox->setEnabled(Version->checkedId() == 0); };
  connect(Version, &QButtonGroup::idToggled, this, showCharset);
  showCharset();
  optionsLayout->addWidget(tagsBox);
  optionsLayout->addWidget(charBox);
  optionsLayout->addWidget(versionBox);
  optionsLayout->addStretch(1);
  pages_->addTab(options, QStringLiteral("Optionen"));
  Body()->addWidget(pages_);

  connect(StartBtn, &QPushButton::clicked, this, &TGedExportForm::StartBtnClick);
  connect(selectPersonBtn, &QPushButton::clicked, this, &TGedExportForm::SelectPersonBtnClick);

  // The selection window is the main window's; its command says whether it can be shown.
  if (desk) selectionCommand_ = desk->findChild<QAction*>(QStringLiteral("AusgewaehltePersonenItem"));
  if (selectionCommand_) connect(selectionCommand_, &QAction::changed, this, &TGedExportForm::UpdateSelectionButton);
  UpdateSelectionButton();
  resize(620, 640);
}

TGedExportOptions TGedExportForm::Options() const {
  TGedExportOptions o;
  o.SelectedOnly = ExportSelected->isChecked();
  o.UserDefinedTags = UserDefTags->checkedId() == 0;
  const int charset = Zeichensatz->checkedId();
  o.Charset = charset >= 0 && charset < 3 ? kCharsets[charset] : TGedEncoding::Utf8;
  o.Gedcom7 = Version->checkedId() == 1;
  o.Submitter.Name = FromQ(Name->text());
  o.Submitter.Adresse = LinesOf(Adresse);
  o.Submitter.Telefon = FromQ(Telefon->text());
  o.Submitter.Kommentar = LinesOf(Kommentar);
  return o;
}

void TGedExportForm::StartBtnClick() {
  if (Running() || !AhnenDB) return;
  const TGedExportOptions options = Options();
  bool written = false;
  const bool ok = RunGuarded([&] {
    const std::string file = FromQ(FileName());
    if (IsGedZipName(file)) written = !RunGedZipExport(*AhnenDB, file, options, *this).gedcom.Cancelled;
    else written = !RunGedExport(*AhnenDB, file, options, *this).Cancelled;
  });
  // One file per window: a stopped or failed run may be started again.
  if (ok && written) {
    StartBtn->setEnabled(false);
    SetOptionsEnabled(false);
  }
}

void TGedExportForm::SelectPersonBtnClick() {
  ExportSelected->setChecked(true);
  // Shown or brought to the front; the menu command would close an open one.
  if (selectionCommand_ && selectionCommand_->isEnabled())
    if (TViewManager* views = ViewManager()) views->ShowSelectedPersons();
}

void TGedExportForm::UpdateSelectionButton() {
  selectPersonBtn->setEnabled(!Running() && selectionCommand_ && selectionCommand_->isEnabled());
}

void TGedExportForm::SetOptionsEnabled(bool enabled) {
  for (QWidget* w :
       {static_cast<QWidget*>(ExportAll), static_cast<QWidget*>(ExportSelected), static_cast<QWidget*>(pages_)})
    w->setEnabled(enabled);
  if (enabled) UpdateSelectionButton();
  else selectPersonBtn->setEnabled(false);
}
