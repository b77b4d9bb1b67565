/*
 * Splits exported text back into lines of cells the way a spreadsheet would: a tab or comma starts
 * a new cell, and "\n" or "\r\n" ends a line. In CSV a quote opens or closes a quoted cell, inside
 * which commas and line ends are text and a doubled quote is one quote.
 */
#include "TableTextParse.h"

std::vector<std::vector<std::string>> ParseTabSeparated(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> cells(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(std::move(cells));
            cells.assign(1, {});
        } else if (c == '\t') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    // Characters after the last line end are dropped, so only ended lines count.
    return lines;
}

std::vector<std::vector<std::string>> ParseCommaSeparated(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.push_back(std::move(cells));
            cells.assign(1, {});
            ++i;
        } else {
            cells.back() += c;
        }
    }
    return lines;
}
