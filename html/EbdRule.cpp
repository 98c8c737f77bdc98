#include "html/EbdRule.h"

#include "core/Utf8.h"

std::string TEbdRule::Place(const std::string& place) {
  if (!on_ || place.empty()) return place;
  if (utf8::Length(place) <= 3) {
    Forget();
    return place;
  }
  if (place == remembered_) return "ebd.";
  remembered_ = place;
  return place;
}

std::string NonBreaking(const std::string& markup) {
  std::string out;
  out.reserve(markup.size());
  for (char c : markup) {
    if (c == ' ') out += "&nbsp;";
    else out += c;
  }
  return out;
}

std::string EventPhrase(const std::string& sign, const std::string& datePart, const std::string& placePart,
                        bool placeFirst) {
  std::string out;
  auto join = [&out](const std::string& part) {
    if (part.empty()) return;
    if (!out.empty()) out += "&nbsp;";
    out += part;
  };
  join(sign);
  join(placeFirst ? placePart : datePart);
  join(placeFirst ? datePart : placePart);
  return out;
}
