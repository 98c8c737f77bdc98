// The choices about living persons as the project file keeps them, in
// section [HTML] (keys LebendeZeigen, LebendeAnonym), shared by the three
// generator windows and ovtool. Missing keys give the defaults: hidden, by
// name.
#pragma once

#include <string>

#include "html/LivingPersons.h"

TLivingOptions ReadLivingOptions(const std::string& projectFile);
// Writes both keys into the project file at once.
void StoreLivingOptions(const TLivingOptions& options, const std::string& projectFile);
