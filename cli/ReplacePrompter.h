// The answer of an ovtool command to the questions about files already
// there (replace them, write beside other files): yes with --ersetzen, no
// otherwise, the question then printed so the user sees why nothing was
// written. Made current for the lifetime of the scope.
#pragma once

#include <iostream>
#include <string>

#include "core/Prompter.h"

class TReplacePrompter : public IPrompter {
 public:
  explicit TReplacePrompter(bool replace) : replace_(replace), before_(Prompter()) { SetPrompter(this); }
  ~TReplacePrompter() override { SetPrompter(&before_); }
  TReplacePrompter(const TReplacePrompter&) = delete;
  TReplacePrompter& operator=(const TReplacePrompter&) = delete;

  PromptAnswer Ask(PromptKind, const std::string& text, PromptButtons) override {
    if (!replace_) std::cerr << text << '\n';
    return replace_ ? PromptAnswer::Yes : PromptAnswer::No;
  }

 private:
  bool replace_;
  IPrompter& before_;
};
