// The sample database for a first look: the install keeps a finished one in
// DATA/sample/ (core/Paths.h DataPath); the user works on a copy in the
// folder of the user's databases, made on first use. The installed one is
// never opened, so never written.
#pragma once

#include <string>

// The project file of the user's copy, "<databases>/Beispielfamilie/Orvelin.ov":
// the copy made before, or a new copy of dataDir + "sample/". A copy goes
// through a temporary folder renamed at the end, so that a failed one leaves
// nothing behind. Throws EInOutError with the German message when the sample
// is missing or cannot be copied.
std::string UserSampleProject(const std::string& dataDir, const std::string& databasesDir);
