// Comma-separated text as spreadsheet programs read it (RFC 4180): a field
// that holds a comma, a double quote or a line break is put in double
// quotes with its quotes doubled; every other field is written as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string CsvField(std::string_view value);
// The fields joined by ",".
std::string CsvLine(const std::vector<std::string>& fields);
