/*
 * Helpers for a person's media list: a length check on file names, a swap of two records'
 * contents, and a new empty record appended and written at once.
 */
#include "db/MediaEdit.h"

#include <utility>

#include "core/Utf8.h"
#include "db/AhnenDB.h"

namespace {

constexpr std::size_t kMaxMediaName = 60;  // stored names stay below this

}  // namespace

std::string MediaNameRefusal(const std::string& name, const std::string& mediaDir) {
  // The length counts UTF-8 characters, not bytes: a 59-character name passes, while one of 60
  // gets the message.
  if (utf8::Length(name) < kMaxMediaName) return {};
  return "Der Dateiname \"" + name +
         "\" ist zu lang und kann nicht gespeichert werden.\n\n"
         "Legen Sie die Mediadatei im Multimediaverzeichnis \"" +
         mediaDir + "\" ab, dann wird der Dateiname korrekt gespeichert.";
}

void SwapMediaPlaces(TMedia& a, TMedia& b) {
  std::swap(a.Title, b.Title);
  std::swap(a.File, b.File);
  a.Changed = b.Changed = true;
}

TMedia& AddMedia(TAhnenDB& db, TPersonDetail& person) {
  auto media = std::make_unique<TMedia>();
  // Id holds the owning person's id, not a number of the media record itself.
  media->Id = person.Id;
  db.insertMedia(*media);
  // A list not read yet brings the new record with it.
  if (person.mediaeLoaded()) person.mediae().Insert(std::move(media));
  return person.mediae()[person.mediae().Count() - 1];
}
