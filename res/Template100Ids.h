#pragma once

// Control ids of the about box (template 100).
enum AboutBoxId : int {
    IDC_LINE_BELOW_VERSION = 1441,
    IDC_LINE_BELOW_SERVICE = 1439,
};
