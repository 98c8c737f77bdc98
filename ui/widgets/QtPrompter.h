// The prompter on message boxes with German buttons ("Ja", "Nein",
// "Abbrechen", "OK"). A box belongs to the window that asks (the open modal
// dialog or the active window; the parent given when there is none) and
// stays above windows that stay on top. Enter takes the first button, but
// "Nein" where a warning asks Yes or No.
#pragma once

#include "core/Prompter.h"

class QWidget;

class TQtPrompter : public IPrompter {
 public:
  explicit TQtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  PromptAnswer Ask(PromptKind kind, const std::string& text, PromptButtons buttons) override;

 private:
  QWidget* parent_;
};
