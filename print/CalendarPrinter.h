// The calendar: the anniversaries of births (or baptisms) or deaths (or
// burials) in a calendar year, one page a month of 6 x 7 rounded day boxes
// (Monday to Sunday), each box with its day, weekday and the persons'
// "nJ. name" lines. Options of [DruckFotoalbum]: DeathDays() the event,
// Jubilees() the anniversaries (all, every 5th or every 50th year).
// It has no text file and takes no drops.
#pragma once

#include "print/SearchListPrinter.h"

class TCalendarPrinter : public TSearchListPrinter {
 public:
  static constexpr std::size_t kLimit = 100000;

  TCalendarPrinter(TAhnenDB& db, const TConfiguration& config);
  std::string Caption() const override { return "Kalender drucken"; }
  int HelpTopic() const override { return 90; }
  std::string ListTitle(const TPerson*) const override { return MonthTitle(1); }
  static constexpr const char* kTextFileName = "";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;
  static constexpr bool kTakesDrops = false;
  bool TakesDrops() const override { return kTakesDrops; }
  std::string Search(IRunProgress& progress) override;

  // "Kalender für Jahr:", "Ereignis >= Jahr:", "Ereignis <= Jahr:" (0 to 9999).
  void SetYears(int calendarYear, int fromYear, int toYear);
  int CalendarYear() const { return year_; }
  int FromYear() const { return fromYear_; }
  int ToYear() const { return toYear_; }
  // "Geburtstage" or "Todestage", the month's name and the calendar year.
  std::string MonthTitle(int month) const;
  // The event date of a person for the options (stored form; kNoDate for none).
  std::string EventDate(const TPersonDetail& p) const;

 protected:
  void PrintBody() override;
  void AdjustJobSettings(TPrintJobSettings& settings) const override;

 private:
  void PrintMonth(int month, std::size_t& next);

  int year_;
  int fromYear_ = 0;
  int toYear_ = 9999;
};
