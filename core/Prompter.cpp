/*
 * Routes every message box through one current IPrompter and falls back to a function-static
 * scripted prompter; the Show and Confirm helpers only pick the kind and the buttons.
 */
#include "core/Prompter.h"

IPrompter::~IPrompter() = default;

PromptAnswer TScriptedPrompter::Ask(PromptKind kind, const std::string& text, PromptButtons buttons) {
  // Every question is recorded, including those answered from the queue.
  asked.push_back({kind, text, buttons});
  if (!answers.empty()) {
    const PromptAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  // With the queue empty, Ok and OkCancel give Ok, Abort gives Abort, and each yes-style box gives
  // Yes.
  switch (buttons) {
    case PromptButtons::Ok:
    case PromptButtons::OkCancel: return PromptAnswer::Ok;
    case PromptButtons::Abort: return PromptAnswer::Abort;
    default: return PromptAnswer::Yes;
  }
}

namespace {
TScriptedPrompter& DefaultPrompter() {
  static TScriptedPrompter prompter;
  return prompter;
}
// Not owned: whoever sets a prompter must restore nullptr before destroying it.
IPrompter* current = nullptr;
}  // namespace

IPrompter& Prompter() { return current ? *current : DefaultPrompter(); }
void SetPrompter(IPrompter* prompter) { current = prompter; }

void ShowInformation(const std::string& text) { Prompter().Ask(PromptKind::Information, text, PromptButtons::Ok); }
void ShowWarning(const std::string& text) { Prompter().Ask(PromptKind::Warning, text, PromptButtons::Ok); }
void ShowErrorBox(const std::string& text) { Prompter().Ask(PromptKind::Error, text, PromptButtons::Ok); }
void ShowError(const std::string& text) { Prompter().Ask(PromptKind::Error, text, PromptButtons::Abort); }
// Any answer but Yes, Cancel included, counts as no.
bool ConfirmYesNo(const std::string& text) {
  return Prompter().Ask(PromptKind::Confirmation, text, PromptButtons::YesNo) == PromptAnswer::Yes;
}
