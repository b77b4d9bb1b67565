#pragma once

#include "ProjectionTable.h"

#include <string>
#include <vector>

// A table as text: one header line and rows of cells, the numbers in the calculator's formats
// (full stop, the same decimals). What the window shows, copies, saves and prints.
struct TextTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string note = {}; // said below the table (that rows were left off), or empty
};

// Lens rows: focal length, fit distance, the image at the current distance (width, height,
// share of the screen) for the slide as it is and upright, and remarks.
TextTable LensTableText(const std::vector<LensRow>& rows);

// Distance rows: the distance, the image width per lens, and remarks; a table cut short has
// the note that says so.
TextTable DistanceTableText(const DistanceTable& table);

// The columns of the lens table.
enum LensColumn : int {
    LensFocalLength,
    LensFitDistance,
    LensWidth,
    LensHeight,
    LensCoverage,
    LensUprightWidth,
    LensUprightHeight,
    LensUprightCoverage,
    LensRemarks,
    LensColumnCount,
};
