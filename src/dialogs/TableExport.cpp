#include "TableExport.h"

#include <string_view>

namespace {

template <class Cell>
std::string Lines(const TextTable& table, char separator, std::string_view end, Cell cell) {
    std::string text;
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                text += separator;
            }
            text += cell(cells[i]);
        }
        text += end;
    };
    line(table.header);
    for (const auto& row : table.rows) {
        line(row);
    }
    return text;
}

} // namespace

std::string TabSeparated(const TextTable& table) {
    return Lines(table, '\t', "\n", [](std::string cell) {
        for (char& c : cell) {
            if (c == '\t' || c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        return cell;
    });
}

std::string CommaSeparated(const TextTable& table) {
    return Lines(table, ',', "\r\n", [](const std::string& cell) {
        if (cell.find_first_of(",\"\r\n") == std::string::npos) {
            return cell;
        }
        std::string quoted = "\"";
        for (const char c : cell) {
            quoted += c;
            if (c == '"') {
                quoted += '"';
            }
        }
        return quoted + '"';
    });
}
