#include "ui/widgets/TextQuestion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"

std::optional<QString> AskText(QWidget* parent, const char* name, const QString& title, const QString& label,
                               int maxLength) {
  QDialog dlg(parent);
  dlg.setObjectName(QString::fromLatin1(name));
  dlg.setWindowTitle(title);
  auto* edit = Named(new QLineEdit(&dlg), "Antwort");
  if (maxLength > 0) edit->setMaxLength(maxLength);
  auto* caption = new QLabel(label, &dlg);
  caption->setBuddy(edit);
  auto* buttons = new QDialogButtonBox(&dlg);
  QPushButton* ok = Button(&dlg, "OkBtn", "OK");
  QPushButton* cancel = Button(&dlg, "AbbrechenBtn", "Abbrechen");
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dlg);
  layout->addWidget(caption);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  dlg.setMinimumWidth(360);
  edit->setFocus();
  if (ExecDialog(dlg) != QDialog::Accepted) return std::nullopt;
  return edit->text().trimmed();
}
