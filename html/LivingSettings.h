// The choices about living persons as the project file keeps them, in
// section [HTML] (keys LebendeZeigen, LebendeAnonym, LebendJahre,
// GenerationJahre), shared by the three generator windows and ovtool.
// Missing or unreasonable keys give the defaults: hidden, by name, 110 and
// 45 years.
#pragma once

#include <string>

#include "html/LivingPersons.h"

// The range of the living years the windows and ovtool take: fewer than the
// youngest parent's age would judge by children nonsensically.
inline constexpr int kLivingMinYears = 20;
inline constexpr int kLivingMaxYears = 200;
bool ValidLivingYears(int years);
bool ValidGenerationYears(int years);

TLivingOptions ReadLivingOptions(const std::string& projectFile);
// Writes every key into the project file at once.
void StoreLivingOptions(const TLivingOptions& options, const std::string& projectFile);
