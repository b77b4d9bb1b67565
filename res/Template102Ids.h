#pragma once

// Control ids of the calculator window (template 102).
enum CalculatorId : int {
    IDC_DISTANCE_SLIDER = 1000,
    IDC_FOCAL_LENGTH = 1001,
    IDC_PREVIEW = 1002,
    IDC_FOCAL_SLIDER = 1003,
    IDC_IMAGE_WIDTH_SLIDER = 1004,
    IDC_DISTANCE = 1005,
    IDC_FOCAL_SPIN = 1006,
    IDC_DETERMINE_FOCAL_LENGTH = 1007,
    IDC_DISTANCE_SPIN = 1008,
    IDC_DETERMINE_DISTANCE = 1009,
    IDC_IMAGE_WIDTH = 1010,
    IDC_IMAGE_WIDTH_SPIN = 1011,
    IDC_DETERMINE_IMAGE_WIDTH = 1012,
    IDC_SCREEN_WIDTH = 1017,
    IDC_SCREEN_HEIGHT = 1018,
    IDC_SLIDE_WIDTH = 1019,
    IDC_SLIDE_HEIGHT = 1020,
    IDC_SCREEN_SIZES = 1021,
    IDC_SLIDE_MOUNTS = 1022,
    IDC_OPTIONS = 1025,
};

// The window menu's command for the about box.
inline constexpr unsigned IDM_ABOUTBOX = 16;

// The window menu's command for the projection table (Ctrl+T).
inline constexpr unsigned IDM_PROJECTIONTABLE = 32;

// The window menu's command for the room plan (Ctrl+R).
inline constexpr unsigned IDM_ROOMPLAN = 64;
// The window menu's command for the user's own lenses.
inline constexpr unsigned IDM_LENSLIST = 80;
