// The reasons the system gives for a failed file operation, as German
// sentences a user can act on ("Der Datenträger ist voll."), in place of the
// C library's English texts.
#pragma once

#include <string>

// For an errno value; an unusual one keeps the system's own text.
std::string SystemReason(int err);
