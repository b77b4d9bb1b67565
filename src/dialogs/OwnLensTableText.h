#pragma once

#include "OwnLenses.h"
#include "ProjectionTableText.h"

#include <vector>

// The lens table of the user's own lenses: the standard table's columns after a column with
// the lens's name. A fixed lens reads as a standard row; a zoom shows its fill setting (or
// "-" when the fill lies outside its range, with the figures of the nearer end) and the fill
// distances of both ends; a beamer its fill distances and images at both ends, in its own
// format, with the upright columns empty.
TextTable OwnLensTableText(const std::vector<OwnLensRow>& rows);

// The distance table of the own lenses: one column per entry of columns.
TextTable OwnDistanceTableText(const std::vector<OwnDistanceColumn>& columns,
                               const DistanceTable& table);

// The column of the name; the standard columns follow it.
inline constexpr int kOwnNameColumn = 0;
inline constexpr int kOwnColumnOffset = 1;
