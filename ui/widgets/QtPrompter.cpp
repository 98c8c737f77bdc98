#include "ui/widgets/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/widgets/QtText.h"

namespace {

// The window that asks: the open modal dialog, else the active window,
// else the one the prompter was made for.
QWidget* AskingWindow(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return fallback;
}

// Whether a window that stays above the others is open: a box must not sit
// hidden beneath it.
bool StaysOnTopWindowShown() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
  return false;
}

}  // namespace

PromptAnswer TQtPrompter::Ask(PromptKind kind, const std::string& text, PromptButtons buttons) {
  // The box belongs to the window that asks and comes to the front, above
  // windows that stay on top too.
  QMessageBox box(AskingWindow(parent_));
  if (StaysOnTopWindowShown()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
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
