/*
 * Turns a text table into tab-separated or character-separated text for export. Both writers go
 * through Lines. Lines writes the header, then each body row, then the note as a last one-cell
 * line. Only body cells pass through Localised, which gives decimal numbers the format's decimal
 * separator; the header and the note stay as they are. Each writer adds its own per-cell step:
 * blanking tabs and breaks, or quoting for CSV.
 */
#include "TableExport.h"

#include <string_view>

namespace {

// Whether a cell is a decimal number as the table writes one: digits, a full stop, digits.
bool IsDecimal(std::string_view cell) {
    const std::size_t point = cell.find('.');
    // "5." and ".5" are not decimals. A second point fails in the loop below because it is not a
    // digit, and so does a sign, as in "-5.2".
    if (point == std::string_view::npos || point == 0 || point + 1 == cell.size()) {
        return false;
    }
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (i != point && (cell[i] < '0' || cell[i] > '9')) {
            return false;
        }
    }
    return true;
}

// A body cell with the format's decimal separator where it is a decimal number, or a range
// of two ("5.99 - 10.27", a zoom's or beamer's two ends).
std::string Localised(const std::string& cell, const ExportFormat& format) {
    const std::size_t dash = cell.find(" - ");
    // Example with ",": "5.99 - 10.27" becomes "5,99 - 10,27". If either side of the dash is not a
    // decimal, the cell falls through, is not a decimal as a whole, and is left as it is.
    if (dash != std::string::npos && IsDecimal(std::string_view(cell).substr(0, dash)) &&
        IsDecimal(std::string_view(cell).substr(dash + 3))) {
        return Localised(cell.substr(0, dash), format) + " - " +
               Localised(cell.substr(dash + 3), format);
    }
    if (!IsDecimal(cell)) {
        return cell;
    }
    const std::size_t point = cell.find('.');
    return cell.substr(0, point) + format.decimalPoint + cell.substr(point + 1);
}

template <class Cell>
std::string Lines(const TextTable& table, const ExportFormat& format, char separator,
                  std::string_view end, Cell cell) {
    std::string text;
    const auto line = [&](const std::vector<std::string>& cells, bool body) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                text += separator;
            }
            text += cell(body ? Localised(cells[i], format) : cells[i]);
        }
        text += end;
    };
    line(table.header, false);
    for (const auto& row : table.rows) {
        line(row, true);
    }
    if (!table.note.empty()) {
        line({table.note}, false);
    }
    return text;
}

} // namespace

ExportFormat ExportFormatFor(std::string_view decimalPoint) {
    ExportFormat format;
    // An empty locale separator is taken as a full stop.
    format.decimalPoint = std::string(decimalPoint.empty() ? "." : decimalPoint);
    // The comma case avoids a field separator that equals the decimal separator, which would split
    // "5,99" into two fields.
    format.fieldSeparator = format.decimalPoint == "," ? ';' : ',';
    return format;
}

std::string TabSeparated(const TextTable& table, const ExportFormat& format) {
    return Lines(table, format, '\t', "\n", [](std::string cell) {
        for (char& c : cell) {
            if (c == '\t' || c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        return cell;
    });
}

std::string CommaSeparated(const TextTable& table, const ExportFormat& format) {
    const char separator = format.fieldSeparator;
    // Example with ";": the cell a;b is written as "a;b" in quotes, and a"b as "a""b". A cell with
    // none of these characters is written bare.
    const std::string needsQuotes = std::string(1, separator) + "\"\r\n";
    return Lines(table, format, separator, "\r\n", [&needsQuotes](const std::string& cell) {
        if (cell.find_first_of(needsQuotes) == std::string::npos) {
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
