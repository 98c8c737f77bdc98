// What the fuzz targets share: a host and a prompter that stay silent (a
// run makes millions of calls, nothing may pile up), and the input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Host.h"
#include "core/Prompter.h"

struct TQuietHost : IHost {
  void Log(const std::string&) override {}
  void ShowStatus(const std::string&) override {}
  void ShowStatusFixed(const std::string&) override {}
  void ProcessMessages() override {}
};

// Takes the first button of every box, as a hurried user would.
struct TQuietPrompter : IPrompter {
  PromptAnswer Ask(PromptKind, const std::string&, PromptButtons buttons) override {
    if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
    if (buttons == PromptButtons::Abort) return PromptAnswer::Abort;
    return PromptAnswer::Yes;
  }
};

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
