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
    if (replace_) return PromptAnswer::Yes;
    // The answer on a line of its own, so a terminal shows a whole line.
    std::cerr << text << "\nNein\n" << std::flush;
    declined_ = true;
    return PromptAnswer::No;
  }
  // Whether some question was answered no: the command did not do all it was asked.
  bool Declined() const { return declined_; }

 private:
  bool replace_;
  bool declined_ = false;
  IPrompter& before_;
};
