// The plausibility check: walks every person in id order and reports dates
// in the wrong order, a life longer than 120 years, a marriage too young,
// parents too young, too old or dead at the birth, and persons who are
// their own ancestors within eight generations. A date is taken as all the
// days its qualifier allows ("vor 1920", "um 1850", a year alone), and only
// what is impossible for every one of them is reported. Each finding is one line: the person's name with residence
// and id, ": ", the message. It reads the tables once and changes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

class IRunProgress;
class TAhnenDB;
class TConfiguration;

// The ages the rules allow, in completed years.
struct TPlausiLimits {
  int minMarriageAge = 14;
  int maxMotherAge = 55;
  int maxFatherAge = 80;
  bool operator==(const TPlausiLimits&) const = default;
};
// Kept in the project's option slots 29 to 31; a missing or unreadable
// slot gives the standard value.
TPlausiLimits LoadPlausiLimits(const TConfiguration& config);
void SavePlausiLimits(TConfiguration& config, const TPlausiLimits& limits);

struct TPlausiOptions {
  bool dates = true;      // "Datumsangaben prüfen"
  bool circular = false;  // "Zirkuläre Kind-Elternbeziehungen prüfen"
  TPlausiLimits limits;
};

struct TPlausiFinding {
  int personId = 0;
  std::string line;  // nameIdText() + ": " + message
};

// The messages of one person, in the order of the rules. The inputs are
// what the rules read; dates "yyyy.mm.dd", "0000.00.00" when unknown, each
// with its qualifier code.
struct TPlausiDates {
  std::string geburt, taufe, tod, bestattung;
  int geburtZusatz = 0, taufeZusatz = 0, todZusatz = 0, bestattungZusatz = 0;
};
struct TPlausiMarriage {
  std::string heirat, scheidung;
  int heiratZusatz = 0, scheidungZusatz = 0;
};
std::vector<std::string> CheckPersonDates(const TPlausiDates& person, const std::vector<TPlausiMarriage>& marriages,
                                          const TPlausiDates* father, const TPlausiDates* mother,
                                          const TPlausiLimits& limits = {});

// The person's parents by id: {father, mother}, {0, 0} for an unknown id.
using TParentsOf = std::function<std::pair<int, int>(int id)>;
// "Vater", "Mutter->Vater", ... for the first path (father's line first)
// from the parents back to self within depth generations; "" when none.
std::string FindCircularPath(int self, int father, int mother, int depth, const TParentsOf& parentsOf);

// Checks every person; each finding goes to found as it is made (the
// window shows it and lets events run). run hears the progress and may stop
// the walk. Returns the number of findings.
int CheckPlausibility(TAhnenDB& db, const TPlausiOptions& options, IRunProgress& run,
                      const std::function<void(const TPlausiFinding&)>& found);
// The count for the status line: n + " Plausibilitätsfehler gefunden."
std::string PlausiStatusText(int findings);
