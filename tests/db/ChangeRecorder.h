// Records the change events of the database as short texts while it lives:
// "person+ 3", "person 3", "person- 3", "merged 3 1" (into 1), "marriage 1 3 2" (id, husband, wife),
// "marriage- 1 3 2", "link 4 1 2", "link- ...", "media 2 5", "media- 2 5",
// "entry 1 5", "entry- 1 5", "database". Texts go to the vector it is given,
// so that they stand in order with other calls recorded there.
#pragma once

#include <string>
#include <vector>

#include "core/ChangeAnnouncer.h"

class TChangeRecorder : public IChangeListener {
 public:
  explicit TChangeRecorder(std::vector<std::string>& out) : out_(out) { ChangeEvents().AddListener(this); }
  ~TChangeRecorder() override { ChangeEvents().RemoveListener(this); }
  TChangeRecorder(const TChangeRecorder&) = delete;
  TChangeRecorder& operator=(const TChangeRecorder&) = delete;

  void Changed(const TChangeEvent& e) override { out_.push_back(Text(e)); }

  static std::string Text(const TChangeEvent& e) {
    const auto n = [](int v) { return " " + std::to_string(v); };
    switch (e.kind) {
      case TChangeKind::PersonInserted: return "person+" + n(e.id);
      case TChangeKind::PersonChanged: return "person" + n(e.id);
      case TChangeKind::PersonDeleted: return "person-" + n(e.id);
      case TChangeKind::PersonMerged: return "merged" + n(e.id) + n(e.person1);
      case TChangeKind::MarriageChanged: return "marriage" + n(e.id) + n(e.person1) + n(e.person2);
      case TChangeKind::MarriageDeleted: return "marriage-" + n(e.id) + n(e.person1) + n(e.person2);
      case TChangeKind::LinkChanged: return "link" + n(e.id) + n(e.person1) + n(e.person2);
      case TChangeKind::LinkDeleted: return "link-" + n(e.id) + n(e.person1) + n(e.person2);
      case TChangeKind::MediaChanged: return "media" + n(e.id) + n(e.person1);
      case TChangeKind::MediaDeleted: return "media-" + n(e.id) + n(e.person1);
      case TChangeKind::EntryChanged: return "entry" + n(e.id) + n(e.person1);
      case TChangeKind::EntryDeleted: return "entry-" + n(e.id) + n(e.person1);
      case TChangeKind::DatabaseChanged: return "database";
    }
    return "?";
  }

 private:
  std::vector<std::string>& out_;
};
