// The start page of a person sheet run: the title, the start person linked
// to its sheet, and links to every directory and list that was written (and
// only to those).
#pragma once

#include <array>
#include <string>

#include "html/HtmlPage.h"
#include "html/HtmlSheetOptions.h"

class TPerson;

// startPerson may be null or without a sheet (startTarget empty): then the
// section is left out.
void WriteStartPageBody(THtmlPage& page, const std::string& titel, const TPerson* startPerson,
                        const std::string& startTarget, const std::array<bool, kSheetPageCount>& written,
                        const std::string& extension);
