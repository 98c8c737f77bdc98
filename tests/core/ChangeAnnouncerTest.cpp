// The announcer of changes: when listeners are told, what is held back for
// an unfinished transaction, and how bulk work folds into one change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/ChangeAnnouncer.h"

namespace {

class TListener : public IChangeListener {
 public:
  void Changed(const TChangeEvent& e) override {
    heard.push_back(e);
    if (onChange) onChange(e);
  }
  std::vector<TChangeEvent> heard;
  std::function<void(const TChangeEvent&)> onChange;
};

const TChangeEvent kAnna{TChangeKind::PersonInserted, 1};
const TChangeEvent kOtto{TChangeKind::PersonChanged, 2};
const TChangeEvent kMarriage{TChangeKind::MarriageDeleted, 7, 2, 1};
const TChangeEvent kWhole{TChangeKind::DatabaseChanged};

using Events = std::vector<TChangeEvent>;

}  // namespace

TEST(ChangeAnnouncerTest, ChangesOutsideATransactionAreToldAtOnceToEveryListener) {
  TChangeAnnouncer a;
  TListener one, two;
  a.AddListener(&one);
  a.AddListener(&two);
  a.AddListener(&one);  // once is enough
  a.Announce(kAnna, false);
  EXPECT_EQ(one.heard, Events{kAnna});
  EXPECT_EQ(two.heard, Events{kAnna});
  a.RemoveListener(&two);
  a.Announce(kOtto, false);
  EXPECT_EQ(one.heard, (Events{kAnna, kOtto}));
  EXPECT_EQ(two.heard, Events{kAnna});
}

TEST(ChangeAnnouncerTest, ChangesOfATransactionWaitForItsCommitAndKeepTheirOrder) {
  TChangeAnnouncer a;
  TListener l;
  a.AddListener(&l);
  a.Announce(kAnna, true);
  a.Announce(kMarriage, true);
  a.Announce(kOtto, true);
  EXPECT_TRUE(l.heard.empty());
  a.Deliver();
  EXPECT_EQ(l.heard, (Events{kAnna, kMarriage, kOtto}));
  a.Deliver();
  EXPECT_EQ(l.heard.size(), 3u) << "each change is told once";
}

TEST(ChangeAnnouncerTest, ARollbackForgetsTheChangesOfItsTransaction) {
  TChangeAnnouncer a;
  TListener l;
  a.AddListener(&l);
  a.Announce(kAnna, true);
  a.Discard();
  a.Deliver();
  EXPECT_TRUE(l.heard.empty());
  a.Announce(kOtto, true);
  a.Deliver();
  EXPECT_EQ(l.heard, Events{kOtto});
}

TEST(ChangeAnnouncerTest, BulkWorkIsToldAsOneWholeChangeAtTheEndOfTheOutermostScope) {
  TChangeAnnouncer a;
  TListener l;
  a.AddListener(&l);
  a.Announce(kAnna, true);  // before the scope, in the same transaction
  a.BeginWhole();
  a.Announce(kOtto, true);
  a.BeginWhole();
  a.Announce(kMarriage, true);
  a.EndWhole(true);
  a.EndWhole(true);
  EXPECT_TRUE(l.heard.empty());
  a.Deliver();
  EXPECT_EQ(l.heard, Events{kWhole});

  // Bulk work that changed nothing says nothing; outside a transaction the
  // whole change is told at once.
  l.heard.clear();
  a.BeginWhole();
  a.EndWhole(false);
  a.Deliver();
  EXPECT_TRUE(l.heard.empty());
  a.BeginWhole();
  a.Announce(kAnna, false);
  EXPECT_TRUE(l.heard.empty());
  a.EndWhole(false);
  EXPECT_EQ(l.heard, Events{kWhole});
}

TEST(ChangeAnnouncerTest, BulkWorkRolledBackIsNotTold) {
  TChangeAnnouncer a;
  TListener l;
  a.AddListener(&l);
  a.BeginWhole();
  a.Announce(kAnna, true);
  a.EndWhole(true);
  a.Discard();
  a.Deliver();
  EXPECT_TRUE(l.heard.empty());
}

TEST(ChangeAnnouncerTest, ListenersMayLeaveOrAnnounceWhileTheyAreTold) {
  TChangeAnnouncer a;
  TListener first, second;
  // The first one's window closes and takes the second one with it.
  first.onChange = [&](const TChangeEvent&) { a.RemoveListener(&second); };
  a.AddListener(&first);
  a.AddListener(&second);
  a.Announce(kAnna, false);
  EXPECT_EQ(first.heard, Events{kAnna});
  EXPECT_TRUE(second.heard.empty());

  // A listener that writes in turn: its own change is told at once, and
  // the changes still held follow it.
  TChangeAnnouncer b;
  TListener writer;
  writer.onChange = [&](const TChangeEvent& e) {
    if (e == kAnna) b.Announce(kOtto, false);
  };
  b.AddListener(&writer);
  b.Announce(kAnna, true);
  b.Announce(kMarriage, true);
  b.Deliver();
  EXPECT_EQ(writer.heard, (Events{kAnna, kOtto, kMarriage}));
}
