#pragma once

#include <cstdint>

// Which of the three projection quantities Solve computes. The state keeps it as a plain
// 32-bit integer: -1 arises when no result button is pressed, and every value other than
// 0 and 1 is solved like ResultImageWidth.
enum ResultType : std::int32_t {
    ResultFocalLength = 0,
    ResultDistance = 1,
    ResultImageWidth = 2,
};

// The calculator's three result buttons ("Bepalen"), left to right, as a Ctrl-click names
// them to FitImageToScreen.
enum ResultButton : int {
    FocalLengthButton = 0,
    DistanceButton = 1,
    ImageWidthButton = 2,
};

// The projection quantities a user can set directly.
enum class Quantity { FocalLength, Distance, ImageWidth };

// Side of the screen or the slide.
enum class Side { Width, Height };
