#pragma once

#include <string>
#include <vector>

// Cells of exported table text, read back as a spreadsheet would: tab-separated lines, or
// comma-separated values with quoted cells.
std::vector<std::vector<std::string>> ParseTabSeparated(const std::string& text);
std::vector<std::vector<std::string>> ParseCommaSeparated(const std::string& text);
