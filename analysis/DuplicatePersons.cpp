/*
 * Stores the persons of a search compactly and prepares them for comparison. Add keeps only pool
 * numbers: one pool per text field, one shared pool for all four dates, and the label appended to
 * one buffer with its end offset. Label and Person read these back. TDupEntries prepares each
 * distinct pooled text and date once, in pool order, so a record's pool number also indexes its
 * prepared value, and then points each entry at those values.
 */
#include "analysis/DuplicatePersons.h"

TDupPersons::TDupPersons(const std::vector<TDupPerson>& persons) {
  for (const TDupPerson& p : persons) Add(p);
}

void TDupPersons::Add(const TDupPerson& person) {
  TRecord& r = records_.emplace_back();
  r.id = person.id;
  for (std::size_t f = 0; f < 4; ++f) {
    r.texts[f] = texts_[f].Add(person.texts[f]);
    r.dates[f] = dates_.Add(person.dates[f]);
    r.qualifiers[f] = static_cast<std::int8_t>(person.qualifiers[f]);
  }
  r.sex = static_cast<std::int8_t>(person.sex);
  labels_ += person.label;
  labelEnds_.push_back(labels_.size());
}

std::string_view TDupPersons::Label(std::size_t i) const {
  // A label runs from the previous label's end to its own: with "A [1]" then "Bb [2]" the ends are
  // 5 and 11, so label 1 is characters 5 to 11.
  const std::size_t begin = i == 0 ? 0 : labelEnds_[i - 1];
  return std::string_view(labels_).substr(begin, labelEnds_[i] - begin);
}

TDupPerson TDupPersons::Person(std::size_t i) const {
  const TRecord& r = records_[i];
  TDupPerson p;
  p.id = r.id;
  p.label = Label(i);
  for (std::size_t f = 0; f < 4; ++f) {
    p.texts[f] = texts_[f][r.texts[f]];
    p.dates[f] = dates_[r.dates[f]];
    p.qualifiers[f] = r.qualifiers[f];
  }
  p.sex = r.sex;
  return p;
}

TDupEntries::TDupEntries(const TDupPersons& persons, const TNameVariants* variants) {
  for (int f = 0; f < 4; ++f) {
    const TStringPool& pool = persons.Texts(f);
    auto& texts = texts_[static_cast<std::size_t>(f)];
    texts.reserve(pool.size());
    for (std::uint32_t k = 0; k < pool.size(); ++k) texts.push_back(PrepareDupText(pool[k], f, variants));
  }
  dates_.reserve(persons.Dates().size());
  for (std::uint32_t k = 0; k < persons.Dates().size(); ++k) dates_.push_back(PrepareDupDate(persons.Dates()[k]));
  entries_.reserve(persons.size());
  // Pointers into texts_ and dates_ are taken only after both vectors are complete, so no later
  // push can move the values they point at.
  for (std::size_t i = 0; i < persons.size(); ++i) {
    const TDupPersons::TRecord& r = persons.Record(i);
    TDupEntry& e = entries_.emplace_back();
    e.id = r.id;
    e.sex = r.sex;
    for (std::size_t f = 0; f < 4; ++f) {
      e.qualifiers[f] = r.qualifiers[f];
      e.texts[f] = &texts_[f][r.texts[f]];
      e.dates[f] = &dates_[r.dates[f]];
    }
    e.label = persons.Label(i);
  }
}
