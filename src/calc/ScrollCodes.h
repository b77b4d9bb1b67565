#pragma once

// Trackbar notification codes, and the two codes of the program's own for a wheel step on
// a focused slider (one position down or up).
enum ScrollCode : int {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDSCROLL = 8,
    WheelStepDown = 1234,
    WheelStepUp = 1235,
};
