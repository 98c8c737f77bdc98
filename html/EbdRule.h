// The "ebd." rule of the ancestor pages: within one entry, partner line or
// marriage line a place that repeats the place written just before it is
// written as "ebd." ("ebenda"). Places of three characters or less are
// never replaced and make the rule forget. Texts in and out are plain.
#pragma once

#include <string>

class TEbdRule {
 public:
  explicit TEbdRule(bool on) : on_(on) {}
  bool On() const { return on_; }
  // Called at the start of every entry and line.
  void Forget() { remembered_.clear(); }
  std::string Place(const std::string& place);

 private:
  bool on_;
  std::string remembered_;
};

// Every blank of markup as "&nbsp;", so a phrase never breaks.
std::string NonBreaking(const std::string& markup);
// sign, date and place joined by "&nbsp;", empty parts left out with their
// joint; with the rule on the place comes before the date.
std::string EventPhrase(const std::string& sign, const std::string& datePart, const std::string& placePart,
                        bool placeFirst);
