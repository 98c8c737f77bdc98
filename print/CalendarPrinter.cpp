/*
 * Builds the birthday or death-day calendar. Search walks every person, keeps those whose event
 * year lies in the chosen range and fits the jubilee option, and stores one entry per person.
 * PrintBody then draws twelve month pages. Every day box takes the entries due by that day through
 * one cursor that runs across all months, so the entries must be in day order.
 */
#include "print/CalendarPrinter.h"

#include <cmath>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/Dates.h"
#include "core/MonthNames.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "print/PagePrinter.h"

namespace {

// "mm.dd" of an entry and of a day, comparable as texts.
std::string MonthDay(int month, int day) {
  // The zero padding makes text order match date order: month 3, day 7 gives "03.07", which sorts
  // before "11.02".
  std::string s = (month < 10 ? "0" : "") + std::to_string(month) + "." + (day < 10 ? "0" : "") + std::to_string(day);
  return s;
}

}  // namespace

TCalendarPrinter::TCalendarPrinter(TAhnenDB& db, const TConfiguration& config)
    : TSearchListPrinter(db, config), year_(DateYear(DateFromDateTime(Now()))) {}

const TDruckListOptions& TCalendarPrinter::ListOptions() const { return config_.DruckFotoalbum; }

void TCalendarPrinter::SetYears(int calendarYear, int fromYear, int toYear) {
  year_ = calendarYear;
  fromYear_ = fromYear;
  toYear_ = toYear;
}

std::string TCalendarPrinter::MonthTitle(int month) const {
  return std::string(ListOptions().DeathDays() ? "Todestage" : "Geburtstage") + " " + MonthName(month) + " " +
         std::to_string(year_);
}

std::string TCalendarPrinter::EventDate(const TPersonDetail& p) const {
  const bool death = ListOptions().DeathDays();
  const std::string& first = death ? p.Tod : p.Geburt;
  const std::string& second = death ? p.Bestattung : p.Taufe;
  // A birth or death date counts only when it is complete. Otherwise the baptism or burial date is
  // used instead. With neither, the result is kNoDate, which Search skips.
  if (FullDateGiven(first)) return first;
  if (FullDateGiven(second)) return second;
  return kNoDate;
}

std::string TCalendarPrinter::Search(IRunProgress& progress) {
  entries_.clear();
  const int jubilee = ListOptions().Jubilees();
  TPersonIterator it(db_, "id");
  bool full = false;
  int walked = 0;
  for (auto p = it.first(); p; p = it.next()) {
    // The stop request is checked only once every 256 persons.
    if (++walked % 256 == 0 && progress.StopWanted()) break;
    const std::string date = EventDate(*p);
    if (!FullDateGiven(date)) continue;
    const int y = DateYear(date);
    if (y == 0 || y < fromYear_ || y > toYear_) continue;
    // Here year_ - y is the age reached in the calendar year. With the 5-year option, ages 50 and
    // 0 stay and 48 is dropped. The 50-year option keeps only 0, 50, 100 and so on.
    if (jubilee == jub5er && (year_ - y) % 5 != 0) continue;
    if (jubilee == jub50er && (year_ - y) % 50 != 0) continue;
    if (DateMonth(date) == 0 || DateDay(date) == 0) continue;
    if (entries_.size() >= kLimit) {
      full = true;
      break;
    }
    // The text starts with characters 5 to 9 of the stored date. This is the same key that
    // PrintMonth compares with MonthDay.
    entries_.push_back(TListEntry{date.substr(5, 5) + ": " + p->listText(), p->Id, date});
  }
  SortEntries();
  return CountStatus(entries_.size(), full, " Ereignisse gefunden.",
                     " Ereignisse angezeigt. Weitere Ereignisse erfüllen das Suchkriterium.");
}

void TCalendarPrinter::AdjustJobSettings(TPrintJobSettings& settings) const {
  settings.rules = false;
  settings.footerText = false;
}

void TCalendarPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  std::size_t next = 0;
  for (int month = 1; month <= 12; ++month) {
    CheckStop();
    // January draws on the page that SetupPage prepared. Each later month starts its own page with
    // its title.
    if (month > 1) StartPage(MonthTitle(month));
    PrintMonth(month, next);
  }
}

void TCalendarPrinter::PrintMonth(int month, std::size_t& next) {
  ICanvas& c = Canvas();
  const TCanvasFont data = c.Font();
  TCanvasFont dayFont = data;
  dayFont.sizePt += 2;
  dayFont.bold = true;
  dayFont.italic = true;
  TCanvasFont weekdayFont = data;
  weekdayFont.italic = true;

  const int gapX = c.MmToX(1), gapY = c.MmToY(1);
  const int boxWidth = (page_.Width() - c.MmToX(6)) / 7;
  // There are seven columns of boxes and six rows. A month that starts on Sunday and has 31 days
  // reaches the sixth row.
  const int boxHeight = (page_.Height() - c.MmToY(5)) / 6;
  const int dataLine = static_cast<int>(std::lround(std::abs(c.FontHeight()) * 1.2));
  c.SetFont(dayFont);
  const int dayHeight = std::abs(c.FontHeight());
  const int blank = c.TextWidth(" ");
  c.SetFont(data);

  // Monday 1 .. Sunday 7
  int first = WeekdayOf(MakeDate(1, month, year_ < 1 ? 1 : year_));
  // WeekdayOf gives 0 for Sunday. It becomes 7 so that weeks run from Monday to Sunday.
  if (first == 0) first = 7;
  c.SetPen(TCanvasPen{});
  c.SetBrush(TCanvasBrush{});
  for (int day = 1; day <= DaysInMonth(month, year_); ++day) {
    // Day 1 sits in column first - 1. For a month starting on Wednesday (3), day 1 lands in cell 2
    // (row 0, column 2) and day 31 in cell 32 (row 4, column 4).
    const int cell = first + day - 2;
    const int col = cell % 7, row = cell / 7;
    const TCanvasRect box{page_.left + col * (boxWidth + gapX), page_.top + row * (boxHeight + gapY),
                          page_.left + col * (boxWidth + gapX) + boxWidth,
                          page_.top + row * (boxHeight + gapY) + boxHeight};
    c.RoundRect(box, c.MmToX(4), c.MmToY(4));
    c.SetFont(dayFont);
    const std::string dayText = " " + std::to_string(day);
    c.TextClipped(box, box.left, box.top, dayText);
    const int x = box.left + c.TextWidth(dayText);
    c.SetFont(weekdayFont);
    // Column 0 (Monday) asks for weekday 1 and column 6 (Sunday) for 0. The name is lowered by the
    // difference in font height so that its bottom lines up with the bottom of the day number.
    c.TextClipped(box, x, box.top + dayHeight - std::abs(c.FontHeight()), " " + WeekdayNameOf((col + 1) % 7));
    c.SetFont(data);
    int y = box.top + static_cast<int>(std::lround(dayHeight * 1.5));
    const std::string today = MonthDay(month, day);
    // The cursor next is never reset. Each entry is drawn once, in the first box whose day is not
    // before its key. Persons that can no longer be read are passed over.
    for (; next < entries_.size() && entries_[next].date.substr(5, 5) <= today; ++next) {
      std::unique_ptr<TPerson> p = db_.getPerson(entries_[next].id);
      if (!p || p->Id <= 0) continue;
      const std::string line = std::to_string(year_ - DateYear(entries_[next].date)) + "J. " + p->fullName();
      c.TextClipped(box, box.left + blank, y, line);
      y += dataLine;
    }
  }
}
