#include "ui/widgets/ErrorGuard.h"

#include <exception>

#include "core/Prompter.h"

bool Guarded(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  }
  return false;
}
