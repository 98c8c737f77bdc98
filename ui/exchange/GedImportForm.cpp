#include "ui/exchange/GedImportForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "ui/base/AhnenView.h"
#include "ui/base/ViewManager.h"
#include "ui/exchange/UserDefinedTitle.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

const TUserDefTags kUserDefTags[] = {TUserDefTags::Benutzerfelder, TUserDefTags::Kommentar, TUserDefTags::Ignorieren};

// The start person of the settings, when there is one in the database.
bool StartPersonPresent() {
  if (!Config || !AhnenDB || !Config->UseStartPerson || Config->StartPerson <= 0) return false;
  const auto p = AhnenDB->getPerson(Config->StartPerson);
  return p && p->Id > 0;
}

}  // namespace

TGedImportForm::TGedImportForm(std::unique_ptr<TGedImport> import, QWidget* parent)
    : TGedForm(ToQ(import->FileName()), parent), plain_(std::move(import)), import_(plain_.get()) {
  Build();
}

TGedImportForm::TGedImportForm(std::unique_ptr<TGedZipImport> archive, const QString& fileName, QWidget* parent)
    : TGedForm(fileName, parent), archive_(std::move(archive)), import_(&archive_->Import()) {
  Build();
}

void TGedImportForm::Build() {
  setObjectName(QStringLiteral("GedImport"));
  setWindowTitle(QStringLiteral("GEDCOM-Datei Import"));
  RButton1->setText(QStringLiteral("&Schliessen"));

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  DateiInfo = new QPlainTextEdit(pages_);
  DateiInfo->setObjectName(QStringLiteral("DateiInfo"));
  DateiInfo->setReadOnly(true);
  DateiInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The labels are padded with blanks to line up.
  DateiInfo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  pages_->addTab(DateiInfo, QStringLiteral("Datei-Info"));

  auto* options = new QWidget(pages_);
  options->setObjectName(QStringLiteral("OptionenPage"));
  auto* optionsLayout = new QHBoxLayout(options);
  auto* tagsBox = new QGroupBox(QStringLiteral("User Defined Tags"), options);
  tagsBox->setObjectName(QStringLiteral("UserDefTags"));
  auto* tagsLayout = new QVBoxLayout(tagsBox);
  UserDefTags = new QButtonGroup(this);
  const char* const choices[][2] = {{"in benutzerdefinierte Felder", "UserDefTagsFelder"},
                                    {"in Kommentarfeld einlesen", "UserDefTagsKommentar"},
                                    {"ignorieren", "UserDefTagsIgnorieren"}};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(choices[i][0]), tagsBox);
    b->setObjectName(QString::fromLatin1(choices[i][1]));
    UserDefTags->addButton(b, i);
    tagsLayout->addWidget(b);
  }
  tagsLayout->addStretch(1);
  optionsLayout->addWidget(tagsBox);

  auto* checks = new QVBoxLayout;
  // The defaults; the one the file decides is set when it is read.
  const TGedImportOptions o;
  UserDefTags->button(o.UserDefTags == TUserDefTags::Kommentar ? 1
                      : o.IgnoreUserDefinedTags()              ? 2
                                                               : 0)
      ->setChecked(true);
  TranslateUserTagsChbx =
      AddCheck(options, "Benutzer nach Uebersetzung fragen", "TranslateUserTagsChbx", o.AskTagTranslation);
  REFNtags = AddCheck(options, "Personen-/Karteinr. (REFN) einlesen", "REFNtags", o.ReadRefnTags);
  auto* special = new QLabel(QStringLiteral("Felder speziell berücksichtigen"), options);
  special->setObjectName(QStringLiteral("SpeziellLabel"));
  ahnenWin = AddCheck(options, "Programm 'Ahnen f. Windows'-", "ahnenWin", o.AhnenWinFields);
  DosAnsi = AddCheck(options, "DOS nach ANSI konvertieren", "DosAnsi", o.ConvertDosToAnsi);
  Nationality = AddCheck(options, "'Nationality' in Bürgerort konvertieren", "Nationality", o.NationalityToBuergerort);
  EheAdresse = AddCheck(options, "Ehe-Adresse den Personen zuordnen", "EheAdresse", o.AssignMarriageAddress);
  EheAdresse->hide();
  checks->addWidget(TranslateUserTagsChbx);
  checks->addWidget(REFNtags);
  checks->addSpacing(6);
  checks->addWidget(special);
  checks->addWidget(ahnenWin);
  checks->addSpacing(6);
  checks->addWidget(DosAnsi);
  checks->addWidget(Nationality);
  checks->addWidget(EheAdresse);
  checks->addStretch(1);
  optionsLayout->addLayout(checks);
  optionsLayout->addStretch(1);
  pages_->addTab(options, QStringLiteral("Optionen"));
  Body()->addWidget(pages_, 3);

  SaveListBtn = Button(this, "SaveListBtn", "&Meldungsliste speichern");
  SaveListBtn->setEnabled(false);
  AddButton(SaveListBtn);

  connect(StartBtn, &QPushButton::clicked, this, &TGedImportForm::StartBtnClick);
  connect(SaveListBtn, &QPushButton::clicked, this, &TGedImportForm::SaveListBtnClick);
  resize(700, 700);

  // The window is there at once; the file is read meanwhile, and the
  // import can start once that reading has ended.
  StartBtn->setEnabled(false);
  DosAnsi->setEnabled(false);
  DateiInfo->setPlainText(QStringLiteral("Die GEDCOM-Datei wird gelesen..."));
  readingTimer_ = new QTimer(this);
  connect(readingTimer_, &QTimer::timeout, this, &TGedImportForm::WatchReading);
  readingTimer_->start(50);
  WatchReading();
}

void TGedImportForm::WatchReading() {
  if (!import_->PreScanDone()) {
    Status("Die GEDCOM-Datei wird gelesen...");
    Progress(import_->ReadPercent(), 100);
    return;
  }
  readingTimer_->stop();
  Status("");
  Progress(0, 100);
  // A file that could not be read is said once; the window has nothing to offer then.
  if (!Guarded([this] { ShowPreScan(); })) {
    DateiInfo->clear();
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void TGedImportForm::ShowPreScan() {
  QStringList info;
  for (const std::string& line : import_->DateiInfo()) info << ToQ(line);
  DateiInfo->setPlainText(info.join('\n'));
  DosAnsi->setChecked(import_->Options().ConvertDosToAnsi);
  DosAnsi->setEnabled(true);
  StartBtn->setEnabled(!imported_);
  readDone_ = true;
}

QCheckBox* TGedImportForm::AddCheck(QWidget* page, const char* text, const char* name, bool checked) {
  return CheckBox(page, name, text, checked);
}

TGedImportOptions TGedImportForm::Options() const {
  TGedImportOptions o;
  const int choice = UserDefTags->checkedId();
  o.UserDefTags = choice >= 0 && choice < 3 ? kUserDefTags[choice] : TUserDefTags::Benutzerfelder;
  o.AskTagTranslation = TranslateUserTagsChbx->isChecked();
  o.ReadRefnTags = REFNtags->isChecked();
  o.AhnenWinFields = ahnenWin->isChecked();
  o.ConvertDosToAnsi = DosAnsi->isChecked();
  o.NationalityToBuergerort = Nationality->isChecked();
  o.AssignMarriageAddress = EheAdresse->isChecked();
  return o;
}

void TGedImportForm::StartBtnClick() {
  if (Running() || !readDone_) return;
  import_->Options() = Options();
  const bool startPersonWasMissing = !StartPersonPresent();
  TUserDefinedTitleNamer namer(this);
  TGedImportResult result;
  const bool ok = RunGuarded([&] {
    Memo->clear();
    result = import_->Run(*this, &namer);
  });
  if (result.started || !ok) {
    // The window keeps the last lines; the list in its file holds every message.
    const auto all = static_cast<std::size_t>(import_->MessageCount());
    const auto shown = static_cast<std::size_t>(Memo->maximumBlockCount());
    if (shown > 0 && all >= shown)
      AddMessage("… " + std::to_string(all - shown + 1) +
                 " weitere Meldungen stehen nur in der Meldungsliste (\"Meldungsliste speichern\")");
    listReady_ = !Memo->document()->isEmpty();
    SaveListBtn->setEnabled(listReady_);
  }
  if (!ok || !result.started || result.cancelled) return;
  if (archive_)
    RunGuarded([&] {
      for (const std::string& line : archive_->CopyMedia()) AddMessage(line);
    });
  imported_ = true;
  StartBtn->setEnabled(false);
  pages_->widget(1)->setEnabled(false);
  const TGedImportCounts& n = result.counts;
  Host().ShowStatus("GEDCOM-Datei eingelesen: " + std::to_string(n.persons) + " Personen, " +
                    std::to_string(n.marriages) + " Ehen");
  ShowImportedData(startPersonWasMissing);
}

void TGedImportForm::ShowImportedData(bool startPersonWasMissing) {
  TViewManager* views = ViewManager();
  if (!views || !Config) return;
  // Open views read their persons' families anew on the import's change
  // event. A start person that the database lacked until now came with the file.
  if (startPersonWasMissing && StartPersonPresent() && ViewKindCreatable(vkPersonData) &&
      !views->FindPersonView(Config->StartPerson)) {
    views->OpenView(vkPersonData, this, Config->StartPerson);
    // The message list stays in front: it says what the import did.
    if (QMdiSubWindow* sub = views->SubWindowOf(this))
      if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  }
}

void TGedImportForm::SaveListBtnClick() {
  FileRequest request;
  request.title = QStringLiteral("GED-Importmeldungen in Textdatei schreiben");
  request.filter = QStringLiteral("Textdatei (*.TXT);;Alle Dateien (*.*)");
  request.defaultSuffix = QStringLiteral("txt");
  request.directory = QFileInfo(FileName()).absolutePath();
  request.fileName = QStringLiteral("GedImport.txt");
  const auto path = ChooseSaveFile(this, request);
  if (!path) return;
  Guarded([&] { import_->SaveMessageList(FromQ(*path)); });
}

void TGedImportForm::closeEvent(QCloseEvent* event) {
  // The reading of a large file need not go on until the window is gone.
  import_->StopReading();
  TGedForm::closeEvent(event);
}

void TGedImportForm::SetOptionsEnabled(bool enabled) {
  pages_->widget(1)->setEnabled(enabled);
  SaveListBtn->setEnabled(enabled && listReady_);
}
