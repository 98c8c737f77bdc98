#include "ui/tools/HilfListeDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/HelperLists.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "db/HelperListValues.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"

namespace {

// The busy cursor while a list is read or collected.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QStringList ToQList(const std::vector<std::string>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) out << ToQ(line);
  return out;
}

}  // namespace

THilfListeDlg::THilfListeDlg(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HilfListeDlg"));
  setAttribute(Qt::WA_DeleteOnClose);
  liste_ = Named(new QPlainTextEdit(this), "Liste");
  liste_->setLineWrapMode(QPlainTextEdit::NoWrap);
  liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPushButton* loeschen = Button(this, "LoeschenBtn", "Alle Listeneinträge lö&schen");
  buergerorte_ = Button(this, "BuergerorteBtn", "Schweizer &Bürgerorte verwenden");
  religionen_ = Button(this, "ReligionenBtn", "&Standard-Religionsliste importieren");
  erzeugen_ = Button(this, "ErzeugenBtn", "&Liste mit Datenbankwerten erzeugen");
  QPushButton* abbrechen = Button(this, "AbbrechenBtn", "&Abbrechen");
  speichern_ = Button(this, "SpeichernBtn", "&Speichern");
  speichern_->setDefault(true);

  auto* side = new QVBoxLayout;
  for (QPushButton* b : {loeschen, buergerorte_, religionen_, erzeugen_}) side->addWidget(b);
  side->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(liste_, 1);
  top->addLayout(side);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(abbrechen);
  bottom->addWidget(speichern_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  connect(liste_, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_) MarkChanged();
  });
  connect(loeschen, &QPushButton::clicked, this, [this] { Guarded([this] { ClearEntries(); }); });
  connect(buergerorte_, &QPushButton::clicked, this,
          [this] { Guarded([this] { UseStandardList("Buergerorte.txt"); }); });
  connect(religionen_, &QPushButton::clicked, this, [this] { Guarded([this] { UseStandardList("Religion.lst"); }); });
  connect(erzeugen_, &QPushButton::clicked, this, [this] { Guarded([this] { AddDatabaseValues(); }); });
  connect(abbrechen, &QPushButton::clicked, this, &QWidget::close);
  // Escape cancels, as in a dialog.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WidgetWithChildrenShortcut);
  connect(speichern_, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
}

void THilfListeDlg::OpenHelperList(const QString& title, const std::string& path) {
  setWindowTitle(title);
  SetHelpContext(this, kHelpHelperList);
  path_ = path;
  SetLines(ToQList(LoadListFile(path)));
  speichern_->setEnabled(false);
  buergerorte_->setVisible(title == QStringLiteral("Ortsliste"));
  religionen_->setVisible(title == QStringLiteral("Religionsliste"));
  erzeugen_->setVisible(title != QStringLiteral("Religionsliste"));
}

QStringList THilfListeDlg::Lines() const {
  QStringList lines = liste_->toPlainText().split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

void THilfListeDlg::SetLines(const QStringList& lines) {
  loading_ = true;
  liste_->setPlainText(lines.join(QLatin1Char('\n')));
  loading_ = false;
}

void THilfListeDlg::MarkChanged() { speichern_->setEnabled(true); }

void THilfListeDlg::ClearEntries() {
  if (Prompter().Ask(PromptKind::Warning, "Sollen wirklich alle Einträge aus dieser Hilfsliste entfernt werden?",
                     PromptButtons::YesNo) != PromptAnswer::Yes)
    return;
  SetLines({});
  MarkChanged();
}

void THilfListeDlg::UseStandardList(const char* fileName) {
  if (!Config) return;
  TBusyCursor busy;
  SetLines(ToQList(ReadTextLines(FindFileNoCase(IncludeTrailingSeparator(Config->ProgramPath), fileName))));
  MarkChanged();
}

void THilfListeDlg::AddDatabaseValues() {
  if (!AhnenDB) return;
  TBusyCursor busy;
  // What the text holds stays as it is; the values go after it.
  SetLines(Lines() + ToQList(HelperListValues(*AhnenDB, ExtractFileName(path_))));
  MarkChanged();
}

void THilfListeDlg::Save() {
  std::vector<std::string> lines;
  for (const QString& line : Lines()) lines.push_back(FromQ(line));
  WriteTextLines(path_, lines);
  close();
}
