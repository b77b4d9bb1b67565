#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int LensRasterSlots = 20;

using LensSlots = std::array<std::int32_t, LensRasterSlots>;

// One standard lens focal length as the options dialog offers it.
struct StandardFocalLength {
    std::int32_t tenthsMm;
    std::string_view caption;
};

inline constexpr std::array<StandardFocalLength, 17> StandardFocalLengths{{
    {250, "25 mm"},
    {350, "35 mm"},
    {450, "45 mm"},
    {500, "50 mm"},
    {600, "60 mm"},
    {700, "70 mm"},
    {850, "85 mm"},
    {900, "90 mm"},
    {930, "93 mm"},
    {1050, "105 mm"},
    {1200, "120 mm"},
    {1350, "135 mm"},
    {1500, "150 mm"},
    {1800, "180 mm"},
    {2000, "200 mm"},
    {2500, "250 mm"},
    {3000, "300 mm"},
}};

using StandardChecks = std::array<bool, StandardFocalLengths.size()>;

// The list of standard focal lengths the focal slider can snap to, in tenths of a
// millimetre. The list ends at the first slot of 0 or less.
struct LensRaster {
    // Sixteen focal lengths from 25 to 300 mm, the terminator -1, then zeros.
    static constexpr LensSlots defaultSlots{250,  350,  450,  500,  600,  700,  850,
                                            900,  1050, 1200, 1350, 1500, 1800, 2000,
                                            2500, 3000, -1,   0,    0,    0};

    std::int32_t snapEnabled = 1; // 0 off, anything else on
    LensSlots lenses = defaultSlots;
};

// Which standard focal lengths the list holds, up to its terminator (options dialog display).
StandardChecks CheckedStandardFocalLengths(const LensSlots& lenses);

// The list made from ticked standard focal lengths: ascending, each once, zeros after.
LensSlots SlotsFromCheckedStandardFocalLengths(const StandardChecks& checked);
