#pragma once

// Control ids of the options dialog (template 132).
enum OptionsId : int {
    IDC_MAX_FOCAL_LENGTH = 1042, // millimetres
    IDC_MAX_DISTANCE = 1043,     // metres
    IDC_MAX_IMAGE_WIDTH = 1044,  // centimetres
    // The box of each standard focal length, in the order of StandardFocalLengths.
    IDC_STANDARD_25MM = 1045,
    IDC_STANDARD_35MM = 1046,
    IDC_STANDARD_45MM = 1047,
    IDC_STANDARD_50MM = 1048,
    IDC_STANDARD_60MM = 1049,
    IDC_STANDARD_70MM = 1050,
    IDC_STANDARD_85MM = 1051,
    IDC_STANDARD_90MM = 1052,
    IDC_STANDARD_93MM = 1053,
    IDC_STANDARD_105MM = 1054,
    IDC_STANDARD_120MM = 1055,
    IDC_STANDARD_135MM = 1056,
    IDC_STANDARD_150MM = 1057,
    IDC_STANDARD_180MM = 1058,
    IDC_STANDARD_200MM = 1059,
    IDC_STANDARD_250MM = 1060,
    IDC_STANDARD_300MM = 1061,
    IDC_SNAP = 1062,
};
