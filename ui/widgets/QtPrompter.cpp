#include "ui/widgets/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/widgets/QtText.h"

PromptAnswer TQtPrompter::Ask(PromptKind kind, const std::string& text, PromptButtons buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setText(ToQ(text));
  switch (kind) {
    case PromptKind::Information: box.setIcon(QMessageBox::Information); break;
    case PromptKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case PromptKind::Error: box.setIcon(QMessageBox::Critical); break;
    case PromptKind::Confirmation: box.setIcon(QMessageBox::Question); break;
  }
  struct Choice {
    const char* caption;
    PromptAnswer answer;
    QMessageBox::ButtonRole role;
  };
  std::vector<Choice> choices;
  switch (buttons) {
    case PromptButtons::Ok: choices = {{"OK", PromptAnswer::Ok, QMessageBox::AcceptRole}}; break;
    case PromptButtons::Abort: choices = {{"Abbrechen", PromptAnswer::Abort, QMessageBox::RejectRole}}; break;
    case PromptButtons::YesNo:
      choices = {{"Ja", PromptAnswer::Yes, QMessageBox::YesRole}, {"Nein", PromptAnswer::No, QMessageBox::NoRole}};
      break;
    case PromptButtons::YesNoCancel:
      choices = {{"Ja", PromptAnswer::Yes, QMessageBox::YesRole},
                 {"Nein", PromptAnswer::No, QMessageBox::NoRole},
                 {"Abbrechen", PromptAnswer::Cancel, QMessageBox::RejectRole}};
      break;
    case PromptButtons::OkCancel:
      choices = {{"OK", PromptAnswer::Ok, QMessageBox::AcceptRole},
                 {"Abbrechen", PromptAnswer::Cancel, QMessageBox::RejectRole}};
      break;
    case PromptButtons::YesNoCancelAll:
      choices = {{"Ja", PromptAnswer::Yes, QMessageBox::YesRole},
                 {"Nein", PromptAnswer::No, QMessageBox::NoRole},
                 {"Abbrechen", PromptAnswer::Cancel, QMessageBox::RejectRole},
                 {"Alle", PromptAnswer::All, QMessageBox::YesRole}};
      break;
    case PromptButtons::YesCancel:
      choices = {{"Ja", PromptAnswer::Yes, QMessageBox::YesRole},
                 {"Abbrechen", PromptAnswer::Cancel, QMessageBox::RejectRole}};
      break;
  }
  std::vector<QPushButton*> pushButtons;
  for (const Choice& c : choices) pushButtons.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
  // A warning's question defaults to the safe answer: Enter never deletes.
  const bool safeDefault = kind == PromptKind::Warning && buttons == PromptButtons::YesNo;
  box.setDefaultButton(pushButtons[safeDefault ? 1 : 0]);
  // Closing the box with Escape or the title bar counts as its cancelling
  // button, else its last.
  std::size_t escape = pushButtons.size() - 1;
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].role == QMessageBox::RejectRole) escape = i;
  box.setEscapeButton(pushButtons[escape]);
  box.exec();
  for (std::size_t i = 0; i < pushButtons.size(); ++i)
    if (box.clickedButton() == pushButtons[i]) return choices[i].answer;
  return choices[escape].answer;
}
