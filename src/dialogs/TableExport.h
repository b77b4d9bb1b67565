#pragma once

#include "ProjectionTableText.h"

#include <string>
#include <string_view>

// How exported numbers and fields are written for the user's spreadsheet: the decimal
// separator of the user's locale, and a field separator that is not that decimal separator.
struct ExportFormat {
    std::string decimalPoint = "."; // UTF-8
    char fieldSeparator = ',';      // between the fields of a CSV line
};

// The format for a locale's decimal separator: fields separated by ";" where the decimal
// separator is a comma, by "," otherwise.
ExportFormat ExportFormatFor(std::string_view decimalPoint);

// Tab-separated lines, the header first, for the clipboard: pastes into a spreadsheet as
// columns. Tabs and line breaks inside a cell become blanks. A table's note is its last line.
std::string TabSeparated(const TextTable& table, const ExportFormat& format = {});

// Character-separated values (UTF-8, one header line, lines ended by CR LF), the fields
// separated by the format's separator: a cell holding that separator, a double quote or a
// line break is quoted, its quotes doubled. A table's note is its last line.
std::string CommaSeparated(const TextTable& table, const ExportFormat& format = {});
