#pragma once

#include "ProjectionTableText.h"

#include <string>

// Tab-separated lines, the header first, for the clipboard: pastes into a spreadsheet as
// columns. Tabs and line breaks inside a cell become blanks.
std::string TabSeparated(const TextTable& table);

// Comma-separated values (UTF-8, one header line, lines ended by CR LF): a cell holding a
// comma, a double quote or a line break is quoted, its quotes doubled.
std::string CommaSeparated(const TextTable& table);
