// The favourites and the history of person views, without any window: the
// rules of adding (limits, one entry per person), taking out, and their
// sections [Favoriten] and [Verlauf] of the project file. The favourites
// keep insertion order; the history holds the newest entry first. Entries
// name a person by id and carry the text shown for it.
#pragma once

#include <string>
#include <vector>

#include "core/Clock.h"

class TIniFile;

struct TFavourite {
  std::string text;
  int id = 0;
  bool showAtStart = false;
};

struct THistoryEntry {
  std::string text;
  int id = 0;
};

class TFavouriteLists {
 public:
  static constexpr std::size_t kMaxFavourites = 100;
  static constexpr std::size_t kMaxHistory = 30;

  // A person already listed changes nothing, not even its start mark; a
  // full list loses its oldest entry first.
  void AddFavourite(const std::string& text, int id, bool showAtStart);
  // The entry goes to the top, stamped "dd.mm. hh:nn  " (local time) before
  // the caption; an older entry of the person goes.
  void AddToHistory(const std::string& caption, int id, TClock::time_point when);
  static std::string HistoryText(const std::string& caption, TClock::time_point when);

  // Takes out the favourites at the given positions (any order).
  void RemoveFavourites(std::vector<std::size_t> positions);
  void SetShowAtStart(std::size_t position, bool on);
  void ClearFavourites() { favourites_.clear(); }
  void ClearHistory() { history_.clear(); }
  // A person left the database: ids are used again, so no entry may stay.
  // True when an entry went.
  bool RemovePerson(int id);
  // A person was saved under another caption: its entries show the new one
  // (a history entry keeps its time). True when an entry changed.
  bool RenamePerson(int id, const std::string& caption);
  // goneId was merged into keptId: its entries name keptId with keptText
  // (a history entry keeps its time stamp), one entry per person, the first
  // one kept, a start mark of either kept. True when an entry changed.
  bool ReplacePerson(int goneId, int keptId, const std::string& keptText);

  // Replaces both lists by the stored ones (texts as stored).
  void Load(const TIniFile& ini);
  // Rewrites both sections, the history oldest first, so Load restores
  // the same order.
  void Save(TIniFile& ini) const;

  // The ids of the favourites marked for the start, in list order.
  std::vector<int> StartIds() const;

  const std::vector<TFavourite>& Favourites() const { return favourites_; }
  const std::vector<THistoryEntry>& History() const { return history_; }

 private:
  // History steps after the text is made: no second entry, room, top.
  void PutOnTop(const std::string& text, int id);

  std::vector<TFavourite> favourites_;
  std::vector<THistoryEntry> history_;
};
