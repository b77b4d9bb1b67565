#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A dialog described as data: the window and its controls in template order. Positions
// and sizes are in dialog units (a quarter of the font's average character width, an
// eighth of its height). Template order is the tab order among controls with TabStop.

enum class ControlKind : std::uint8_t {
    Edit,        // one-line text field
    PushButton,  // sends its id as a command when clicked
    RadioButton, // push-like automatic radio button; its group runs to the next control with Group
    CheckBox,    // automatic two-state check box
    GroupBox,    // frame with a caption; never takes the focus
    StaticText,  // label; never takes the focus
    EtchedLine,  // sunken horizontal line
    Icon,        // shows the icon resource whose id is the control's text
    Trackbar,    // horizontal slider reporting scroll codes
    UpDown,      // two arrows reporting a signed delta
    Frame,       // black rectangle; the dialog may paint inside it
};

namespace ControlStyle {
inline constexpr std::uint32_t TabStop = 1u << 0;
inline constexpr std::uint32_t Group = 1u << 1;
inline constexpr std::uint32_t Border = 1u << 2;
inline constexpr std::uint32_t RightAlign = 1u << 3;    // edit: text right-aligned
inline constexpr std::uint32_t Number = 1u << 4;        // edit: typed characters are digits
inline constexpr std::uint32_t DefaultButton = 1u << 5; // push button: pressed by Enter
inline constexpr std::uint32_t CenterCaption = 1u << 7; // group box: caption centred
inline constexpr std::uint32_t NoPrefix = 1u << 8;      // static text: '&' shown as it is
inline constexpr std::uint32_t ArrowKeys = 1u << 11;    // up-down: Up/Down keys step it
} // namespace ControlStyle

namespace WindowStyle {
inline constexpr std::uint32_t SysMenu = 1u << 1;
inline constexpr std::uint32_t MinimizeBox = 1u << 2;
inline constexpr std::uint32_t AppWindow = 1u << 4; // own task-bar button
} // namespace WindowStyle

struct ControlTemplate {
    int id; // -1 for a label or frame the code never addresses
    ControlKind kind;
    std::uint32_t style;
    int x, y, w, h;
    std::string_view text;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int width, height; // client area
    std::string_view fontName;
    int fontPointSize;
    std::uint32_t style;
    std::span<const ControlTemplate> controls;
};
