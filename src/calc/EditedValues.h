#pragma once

#include <cstdint>
#include <string>

// What the calculator's fields show, as read back from the controls.
struct EditedValues {
    std::int32_t screenWidthCm = 0;
    std::int32_t screenHeightCm = 0;
    std::string slideWidthText;  // millimetres, as typed
    std::string slideHeightText; // millimetres, as typed
    std::string focalLengthText; // millimetres, as typed
    std::string distanceText;    // metres, as typed
    std::int32_t imageWidthCm = 0;
    // Index of the pressed result button (0 focal length, 1 distance, 2 image width),
    // -1 when none is pressed.
    std::int32_t resultSelection = -1;
};
