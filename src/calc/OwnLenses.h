#pragma once

#include "ProjectionState.h"
#include "ProjectionTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The user's own lenses: fixed lenses, zooms and beamers, with what each throws at the
// calculator's current distance.

enum class LensKind : int { Fixed = 0, Zoom = 1, Beamer = 2 };

// The picture format of a beamer: its image's width to height.
enum class BeamerFormat : int { Wide16x9 = 0, Wide16x10 = 1, Classic4x3 = 2, Square1x1 = 3 };

inline constexpr int kBeamerFormatCount = 4;
inline constexpr int kMaxOwnLenses = 50;
inline constexpr int kMaxLensNameLength = 40; // characters (not bytes)

// A beamer's projection ratio (distance : image width) in hundredths.
inline constexpr std::int32_t kRatioMin = 10;   // 0.10
inline constexpr std::int32_t kRatioMax = 1500; // 15.00

// One lens of the list. Fixed lenses and zooms count in tenths of a millimetre, beamers in
// hundredths of their projection ratio; a fixed lens has from == to.
struct OwnLens {
    std::string name; // UTF-8
    LensKind kind = LensKind::Fixed;
    std::int32_t from = 900;
    std::int32_t to = 900;
    BeamerFormat format = BeamerFormat::Wide16x9;

    bool operator==(const OwnLens&) const = default;
};

// The format's width and height, e.g. 16 and 9.
std::array<int, 2> FormatSides(BeamerFormat format);

// Which lenses the projection table lists per lens.
enum class LensSeries : int { Own = 0, Standard = 1 };

// The user's list and the series the table shows.
struct OwnLensList {
    std::vector<OwnLens> lenses;
    std::optional<LensSeries> series; // none until the user chose one

    // The series shown: the one chosen, else the own lenses once there are any.
    LensSeries Shown() const;

    bool operator==(const OwnLensList&) const = default;
};

// Why a lens cannot stand as it is.
enum class LensProblem {
    None,
    NameTooLong,
    FocalOutOfRange, // a focal length outside the calculator's focal limits
    RatioOutOfRange, // a projection ratio outside kRatioMin .. kRatioMax
    FromAboveTo,
    UnknownFormat,
    UnknownKind,
};

// Number of characters of a UTF-8 text (code points); invalid bytes count one each.
int CharacterCount(const std::string& text);

// Checks a lens against the focal limits (tenths of a millimetre) of the calculator.
LensProblem CheckLens(const OwnLens& lens, std::int32_t focalMin, std::int32_t focalMax);

// A lens of the list in the projection table.
struct OwnLensRow {
    OwnLens lens;
    // Fixed: the lens itself. Zoom: the setting that fills the screen at the current
    // distance, or the nearer end when that lies outside the range. Unused for a beamer.
    LensRow setting;
    bool settingInside = false; // zoom: the fill setting lies within the range
    // Zoom and beamer: the two ends (from, to). A beamer's ends are computed in its own
    // format: the fill distance is where its image of that format fills the screen.
    std::array<LensRow, 2> ends;

    // The focal length (millimetres) the row hands to the calculator; none for a beamer.
    std::optional<double> FocalLength() const;
};

// The calculator's state seen through a beamer at one projection ratio (hundredths): an
// image of the beamer's format, width = distance / ratio.
ProjectionState BeamerState(const ProjectionState& state, BeamerFormat format);
double BeamerFocalLength(BeamerFormat format, std::int32_t ratioHundredths);

// The row of one lens at the state's distance, on the state's screen.
OwnLensRow BuildOwnLensRow(const ProjectionState& state, const OwnLens& lens);
std::vector<OwnLensRow> BuildOwnLensRows(const ProjectionState& state,
                                         const std::vector<OwnLens>& lenses);

// One column of the distance table for the list: a fixed lens is one column, a zoom or
// beamer two (its ends).
struct OwnDistanceColumn {
    std::string caption;  // name, and for a zoom or beamer which end
    ProjectionState lens; // solves the image width at any distance
};

std::vector<OwnDistanceColumn> OwnDistanceColumns(const ProjectionState& state,
                                                  const std::vector<OwnLens>& lenses);

// The image width of every column at every distance of the range, as the distance table of
// the standard series has it; focalLengths stays empty.
DistanceTable BuildOwnDistanceTable(const ProjectionState& state,
                                    const std::vector<OwnDistanceColumn>& columns,
                                    const DistanceRange& range);

// How a lens is named in the tables: its name, or its focal lengths or ratios when it has
// none.
std::string LensLabel(const OwnLens& lens);
// A lens's values as the tables show them: "90.0", "70.0 - 120.0", "1.50 - 2.00".
std::string LensValues(const OwnLens& lens);
