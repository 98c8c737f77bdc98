// How an entry of a marriage (an engagement, a contract ...) reads in the
// texts that show the marriage: printouts and HTML sheets.
#pragma once

#include <string>

class TDiverses;

// "Verlobung: 03.1899 Bern": title, the date where one is given, the text.
std::string DatedEntryText(const TDiverses& entry);
