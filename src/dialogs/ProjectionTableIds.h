#pragma once

// Controls of the projection table window; each control's objectName is its decimal id.
enum ProjectionTableId : int {
    IDC_TABLE_TABS = 1100,
    IDC_LENS_TABLE = 1101,
    IDC_DISTANCE_TABLE = 1102,
    IDC_DISTANCE_FROM = 1103,
    IDC_DISTANCE_TO = 1104,
    IDC_DISTANCE_STEP = 1105,
    IDC_TABLE_COPY = 1106,
    IDC_TABLE_SAVE = 1107,
    IDC_TABLE_PRINT = 1108,
    IDC_TABLE_PDF = 1109,
    IDC_TABLE_CLOSE = 1110,
    IDC_DISTANCE_NOTE = 1111,
    IDC_TABLE_FILL_SCREEN = 1112,
    IDC_LENS_SERIES = 1113,
    IDC_TABLE_OWN_LENSES = 1114,
    IDC_TABLE_STATUS = 1115,
};

// The tabs of the window, in order.
enum ProjectionTableTab : int { LensTab = 0, DistanceTab = 1 };
