/*
 * Builds the dialog that asks for a title for an unknown GEDCOM tag, and the namer that runs this
 * dialog modally for each tag the import asks about. The tag and its sample are shown read-only;
 * only GEDTitel takes input, and its trimmed text is the answer.
 */
#include "ui/exchange/UserDefinedTitle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"

namespace {
// The line is read-only, with the cursor set to 0 so that a long tag or sample is shown from its
// start.
QLineEdit* Shown(const QString& text, const char* name, QWidget* parent) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setReadOnly(true);
  e->setCursorPosition(0);
  return e;
}
}  // namespace

TUserDefinedTitle::TUserDefinedTitle(const QString& tag, const QString& sample, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("UserDefinedTitle"));
  setWindowTitle(QStringLiteral("Benutzerdefinierte Felder benennen"));
  SetHelpContext(this, kHelpGedcom);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Name des GEDCOM-Feldes:"), Shown(tag, "GEDTag", this));
  form->addRow(QStringLiteral("Beispieleintrag:"), Shown(sample, "GEDBeispiel", this));
  GEDTitel = new QLineEdit(this);
  GEDTitel->setObjectName(QStringLiteral("GEDTitel"));
  form->addRow(QStringLiteral("Gewünschter benutzerdef. Feldname:"), GEDTitel);
  auto* ok = Button(this, "OkBtn", "&Ok");
  // Ok is the default button, so Enter in GEDTitel accepts the dialog.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  GEDTitel->setFocus();
  setMinimumWidth(460);
}

QString TUserDefinedTitle::Title() const { return GEDTitel->text().trimmed(); }

std::string TUserDefinedTitleNamer::NameTag(const std::string& tag, const std::string& sample) {
  TUserDefinedTitle dialog(ToQ(tag), ToQ(sample), parent_);
  // Any result other than Accepted gives an empty name. An accepted blank or all-space entry is
  // also empty, because Title trims it.
  if (ExecDialog(dialog) != QDialog::Accepted) return {};
  return FromQ(dialog.Title());
}
