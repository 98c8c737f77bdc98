// Editing the media records of a person: whether a file name can be stored
// (the refusal with its German message), swapping two records' places in
// the order, and a new empty record written at once.
#pragma once

#include <string>

#include "db/Person.h"

class TAhnenDB;

// Empty when name is short enough to be stored (under 60 characters);
// otherwise the message naming the media directory to put the file in.
std::string MediaNameRefusal(const std::string& name, const std::string& mediaDir);

// The records keep their numbers; title and file change places, and both
// are marked changed.
void SwapMediaPlaces(TMedia& a, TMedia& b);

// Inserts an empty media record of person and returns it as the last of
// person's media list.
TMedia& AddMedia(TAhnenDB& db, TPersonDetail& person);
