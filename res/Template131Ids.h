#pragma once

// Control ids of the standard slide mounts (template 131), each button named after its
// film format and mount.
enum SlideMountId : int {
    IDC_24X36_WESS_001 = 1027,
    IDC_24X36_WESS_002 = 1028,
    IDC_24X36_WESS_004 = 1029,
    IDC_24X36_WESS_500 = 1030,
    IDC_4X4_WESS_001 = 1031,
    IDC_4X4_WESS_002 = 1032,
    IDC_6X45_WESS_002 = 1033,
    IDC_6X6_WESS_001 = 1034,
    IDC_6X7_WESS_067 = 1035,
    IDC_6X45_WESS_400 = 1036,
    IDC_6X6_WESS_301 = 1037,
    IDC_6X6_WESS_500 = 1038,
    IDC_6X7_WESS_701 = 1039,
    IDC_6X7_WESS_702 = 1040,
    IDC_PORTRAIT = 1041,
};
