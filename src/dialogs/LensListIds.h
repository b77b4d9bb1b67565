#pragma once

// Controls of the lens list window; each control's objectName is its decimal id.
enum LensListId : int {
    IDC_LENS_LIST = 1200,
    IDC_LENS_NAME = 1201,
    IDC_LENS_KIND = 1202,
    IDC_LENS_FROM = 1203,
    IDC_LENS_TO = 1204,
    IDC_LENS_FORMAT = 1205,
    IDC_LENS_ADD = 1206,
    IDC_LENS_ADD_CURRENT = 1207,
    IDC_LENS_REMOVE = 1208,
    IDC_LENS_UP = 1209,
    IDC_LENS_DOWN = 1210,
    IDC_LENS_UNIT = 1211,
    IDC_LENS_HINT = 1212,
    IDC_LENS_OK = 1213,
    IDC_LENS_CANCEL = 1214,
};
