/*
 * Edits the text file of relationship naming rules. The constructor builds four hint labels, the
 * memo and the buttons; setMainForm links a calculator and fills the memo from RelationNameLines.
 * Saving splits the memo into lines, writes them to the rules file, has the linked calculator
 * reload and closes the dialog. Resetting writes the defaults, reloads the calculator and refills
 * the memo while the dialog stays open.
 */
#include "ui/analysis/VerwandtschaftBezeichnungDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/RelationRulesFile.h"
#include "ui/analysis/Verwandtschaft.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"

TVerwandtschaftBezeichnungDlg::TVerwandtschaftBezeichnungDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("VerwandtschaftBezeichnungDlg"));
  setWindowTitle(QStringLiteral("Verwandtschaftsbezeichnungen editieren"));
  SetHelpContext(this, kHelpRelationship);
  auto* layout = new QVBoxLayout(this);
  for (const char* text : {"Basisbezeichnungen sind: Vater, Mutter, Sohn, Tochter, Ehemann und Ehefrau .",
                           "Bezeichnungen werden mittels ' von ' getrennt angegeben.",
                           "Ausdrücke der linken Seite werden in Ausdrücke der rechten Seite übersetzt.",
                           "Ausdrücke der rechten Seite sollten keine Leerzeichen beinhalten."})
    layout->addWidget(new QLabel(QString::fromUtf8(text), this));
  definitions = Named(new QPlainTextEdit(this), "definitions");
  definitions->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(definitions, 1);
  auto* buttons = new QHBoxLayout;
  CancelBtn = Button(this, "CancelBtn", "&Abbrechen");
  ResetBtn = Button(this, "ResetBtn", "&Zurücksetzen");
  SaveBtn = Button(this, "SaveBtn", "&Speichern");
  buttons->addWidget(ResetBtn);
  buttons->addStretch(1);
  buttons->addWidget(SaveBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Save and reset run under Guarded, while cancel rejects directly.
  connect(SaveBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SaveBtnClick(); }); });
  connect(ResetBtn, &QPushButton::clicked, this, [this] { Guarded([this] { ResetBtnClick(); }); });
  resize(560, 520);
}

void TVerwandtschaftBezeichnungDlg::setMainForm(TVerwandtschaft* form) {
  form_ = form;
  // Without this call the memo stays empty and saving reloads no calculator.
  LoadMemo();
}

void TVerwandtschaftBezeichnungDlg::LoadMemo() {
  QStringList lines;
  for (const std::string& line : RelationNameLines()) lines << ToQ(line);
  definitions->setPlainText(lines.join(QLatin1Char('\n')));
}

void TVerwandtschaftBezeichnungDlg::SaveBtnClick() {
  std::vector<std::string> lines;
  // Splitting on newlines keeps empty lines, so an empty memo writes one empty line.
  for (const QString& line : definitions->toPlainText().split(QLatin1Char('\n'))) lines.push_back(FromQ(line));
  WriteRelationNames(RelationNamesFileName(), lines);
  // The calculator's rules are reloaded before the dialog closes.
  if (form_) form_->LoadRelationNames();
  // If writing throws, accept is never reached and the dialog stays open with its text.
  accept();
}

void TVerwandtschaftBezeichnungDlg::ResetBtnClick() {
  WriteDefaultRelationNames(RelationNamesFileName());
  if (form_) form_->LoadRelationNames();
  // The memo is read again after the write, so it shows the defaults just written.
  LoadMemo();
}
