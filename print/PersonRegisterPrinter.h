// The birth and baptism register and the death and burial register: the
// persons whose chosen events' sources match the search text (every person
// when it is empty), in id order, at most 1000, listed as key date + ": " +
// list caption; dropped persons are added without the test.
#pragma once

#include "print/RegisterPrinter.h"

class TPersonRegisterPrinter : public TRegisterPrinter {
 public:
  using TRegisterPrinter::TRegisterPrinter;
  static constexpr std::size_t kLimit = 1000;

  std::string Search(IRunProgress& progress) override;
  int AddPersons(const std::vector<int>& ids) override;

  // Whether the person matches; its key date (stored form, empty for none).
  bool Matches(const TPersonDetail& p) const;
  std::string KeyDate(const TPersonDetail& p) const;

 protected:
  // The two events of the register: the first (birth, death) and the
  // second (baptism, burial), with the options that choose them.
  struct TEvent {
    const std::string* date;
    const std::string* source;
  };
  virtual TEvent First(const TPersonDetail& p) const = 0;
  virtual TEvent Second(const TPersonDetail& p) const = 0;
  virtual bool FirstChosen() const = 0;
  virtual bool SecondChosen() const = 0;

 private:
  TListEntry EntryOf(const TPersonDetail& p) const;
};

class TBirthRegisterPrinter : public TPersonRegisterPrinter {
 public:
  using TPersonRegisterPrinter::TPersonRegisterPrinter;
  std::string Caption() const override { return "Geburt- / Taufregister"; }
  int HelpTopic() const override { return 91; }

 protected:
  std::string RegisterName() const override { return "Geburt- / Taufregister"; }
  TEvent First(const TPersonDetail& p) const override { return {&p.Geburt, &p.GeburtQuelle}; }
  TEvent Second(const TPersonDetail& p) const override { return {&p.Taufe, &p.TaufeQuelle}; }
  bool FirstChosen() const override { return ListOptions().BirthDates(); }
  bool SecondChosen() const override { return ListOptions().BaptismDates(); }
};

class TDeathRegisterPrinter : public TPersonRegisterPrinter {
 public:
  using TPersonRegisterPrinter::TPersonRegisterPrinter;
  std::string Caption() const override { return "Sterbe- / Bestattungsregister"; }
  int HelpTopic() const override { return 93; }

 protected:
  std::string RegisterName() const override { return "Sterbe- / Bestattungsregister"; }
  TEvent First(const TPersonDetail& p) const override { return {&p.Tod, &p.TodQuelle}; }
  TEvent Second(const TPersonDetail& p) const override { return {&p.Bestattung, &p.BestattungQuelle}; }
  bool FirstChosen() const override { return ListOptions().DeathDates(); }
  bool SecondChosen() const override { return ListOptions().BurialDates(); }
};
