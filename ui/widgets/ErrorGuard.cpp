#include "ui/widgets/ErrorGuard.h"

#include <exception>

#include "core/Errors.h"
#include "core/Host.h"
#include "core/Prompter.h"

bool Guarded(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    // The technical detail goes to the log, the German sentence to the user.
    if (const auto* o = dynamic_cast<const EOrvelin*>(&e); o && !o->Detail().empty())
      Host().Log("Details: " + o->Detail());
    ShowErrorBox(e.what());
  }
  return false;
}
