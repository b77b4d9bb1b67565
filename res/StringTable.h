#pragma once

#include <string_view>

// The program's string table.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_PROMPT_CLICK = 103;
inline constexpr int IDS_PROMPT_SELECT = 104;

// The text of string id, empty for an id the table does not hold.
constexpr std::string_view LoadStringResource(int id) {
    switch (id) {
    case IDS_ABOUTBOX:
        return "Inf&ormatie over Vistamat...";
    case IDS_PROMPT_CLICK:
        return "Klik op deze grijze rechthoek,";
    case IDS_PROMPT_SELECT:
        return "om een afbeelding (BMP, JPEG, PNG...) te selecteren.";
    default:
        return {};
    }
}
