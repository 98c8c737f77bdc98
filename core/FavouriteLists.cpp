#include "core/FavouriteLists.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/IniFile.h"

namespace {

constexpr const char* kFavouriteSection = "Favoriten";
constexpr const char* kHistorySection = "Verlauf";
// Reading stops at the first gap, and at this many entries at the latest.
constexpr int kMaxStored = 1000;

std::string Key(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

void TFavouriteLists::AddFavourite(const std::string& text, int id, bool showAtStart) {
  const auto same = [id](const TFavourite& f) { return f.id == id; };
  if (std::any_of(favourites_.begin(), favourites_.end(), same)) return;
  if (favourites_.size() >= kMaxFavourites) favourites_.erase(favourites_.begin());
  favourites_.push_back({text, id, showAtStart});
}

std::string TFavouriteLists::HistoryText(const std::string& caption, TClock::time_point when) {
  const std::time_t t = TClock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m. %H:%M  ", &tm);
  return buf + caption;
}

void TFavouriteLists::AddToHistory(const std::string& caption, int id, TClock::time_point when) {
  PutOnTop(HistoryText(caption, when), id);
}

void TFavouriteLists::PutOnTop(const std::string& text, int id) {
  std::erase_if(history_, [id](const THistoryEntry& e) { return e.id == id; });
  if (history_.size() >= kMaxHistory) history_.pop_back();
  history_.insert(history_.begin(), {text, id});
}

void TFavouriteLists::RemoveFavourites(std::vector<std::size_t> positions) {
  // From the last to the first, so that the positions stay valid.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  for (auto it = positions.rbegin(); it != positions.rend(); ++it)
    if (*it < favourites_.size()) favourites_.erase(favourites_.begin() + static_cast<std::ptrdiff_t>(*it));
}

void TFavouriteLists::SetShowAtStart(std::size_t position, bool on) {
  if (position < favourites_.size()) favourites_[position].showAtStart = on;
}

bool TFavouriteLists::RemovePerson(int id) {
  const auto favourites = std::erase_if(favourites_, [id](const TFavourite& f) { return f.id == id; });
  const auto history = std::erase_if(history_, [id](const THistoryEntry& e) { return e.id == id; });
  return favourites + history > 0;
}

namespace {

// The "dd.mm. hh:nn  " HistoryText puts before the caption.
constexpr std::size_t kStampLength = 14;

bool HasStamp(const std::string& text) {
  if (text.size() < kStampLength) return false;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    const char c = text[i];
    const bool ok = (i == 2 || i == 5) ? c == '.' : i == 9 ? c == ':' : (i == 6 || i >= 12) ? c == ' ' : c >= '0' && c <= '9';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool TFavouriteLists::RenamePerson(int id, const std::string& caption) {
  bool changed = false;
  for (TFavourite& f : favourites_)
    if (f.id == id && f.text != caption) {
      f.text = caption;
      changed = true;
    }
  for (THistoryEntry& e : history_) {
    if (e.id != id) continue;
    const std::string text = (HasStamp(e.text) ? e.text.substr(0, kStampLength) : std::string()) + caption;
    if (e.text != text) {
      e.text = text;
      changed = true;
    }
  }
  return changed;
}

bool TFavouriteLists::ReplacePerson(int goneId, int keptId, const std::string& keptText) {
  if (goneId == keptId) return false;
  bool changed = false;
  bool showAtStart = false;
  for (TFavourite& f : favourites_) {
    if (f.id != goneId && f.id != keptId) continue;
    showAtStart = showAtStart || f.showAtStart;
    if (f.id == goneId) {
      f = {keptText, keptId, f.showAtStart};
      changed = true;
    }
  }
  for (THistoryEntry& e : history_) {
    if (e.id != goneId) continue;
    // The stamp "dd.mm. hh:nn  " before the caption says when it was shown.
    const std::size_t stamp = HistoryText("", TClock::time_point{}).size();
    e = {e.text.substr(0, std::min(stamp, e.text.size())) + keptText, keptId};
    changed = true;
  }
  if (!changed) return false;
  const auto later = [keptId](auto& list) {
    bool seen = false;
    std::erase_if(list, [&](const auto& entry) {
      if (entry.id != keptId) return false;
      return std::exchange(seen, true);
    });
  };
  later(favourites_);
  later(history_);
  for (TFavourite& f : favourites_)
    if (f.id == keptId) f.showAtStart = showAtStart;
  return true;
}

void TFavouriteLists::Load(const TIniFile& ini) {
  favourites_.clear();
  for (int n = 0; n <= kMaxStored; ++n) {
    if (!ini.ValueExists(kFavouriteSection, Key("id", n))) break;
    AddFavourite(ini.ReadString(kFavouriteSection, Key("t", n), ""),
                 ini.ReadInteger(kFavouriteSection, Key("id", n), 0),
                 ini.ReadBool(kFavouriteSection, Key("ch", n), false));
  }
  history_.clear();
  for (int n = 0; n <= kMaxStored; ++n) {
    if (!ini.ValueExists(kHistorySection, Key("id", n))) break;
    PutOnTop(ini.ReadString(kHistorySection, Key("t", n), ""), ini.ReadInteger(kHistorySection, Key("id", n), 0));
  }
}

void TFavouriteLists::Save(TIniFile& ini) const {
  ini.EraseSection(kFavouriteSection);
  for (std::size_t i = 0; i < favourites_.size(); ++i) {
    const int n = static_cast<int>(i);
    ini.WriteInteger(kFavouriteSection, Key("id", n), favourites_[i].id);
    ini.WriteString(kFavouriteSection, Key("t", n), favourites_[i].text);
    ini.WriteBool(kFavouriteSection, Key("ch", n), favourites_[i].showAtStart);
  }
  ini.EraseSection(kHistorySection);
  int n = 0;
  for (auto it = history_.rbegin(); it != history_.rend(); ++it, ++n) {
    ini.WriteInteger(kHistorySection, Key("id", n), it->id);
    ini.WriteString(kHistorySection, Key("t", n), it->text);
  }
}

std::vector<int> TFavouriteLists::StartIds() const {
  std::vector<int> ids;
  for (const TFavourite& f : favourites_)
    if (f.showAtStart) ids.push_back(f.id);
  return ids;
}
