// A person made by "Neu" lives in the tables from the start, so that its
// view can link it at once. When the user never saves it, it goes again as
// its view closes, unless something already refers to it.
#pragma once

class TAhnenDB;

// Deletes the person when it has no parents, partners, children, links,
// media or entries; true when it went.
bool DiscardUnsavedNewPerson(TAhnenDB& db, int id);
