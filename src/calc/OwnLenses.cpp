/*
 * Turns the user's own lenses into rows and columns for the projection tables, and checks and
 * labels each lens. Fixed lenses and zooms are stored in tenths of a millimetre and reach the
 * calculator in millimetres. A beamer's ratio, stored in hundredths, becomes a focal length on a
 * slide sized by its format (BeamerState, BeamerFocalLength), so the same ProjectionState
 * arithmetic serves all three kinds. BuildOwnLensRow asks LensRowFor for each setting or end, and
 * OwnDistanceColumns expands each lens into one or two states that BuildOwnDistanceTable passes to
 * BuildDistanceTable.
 */
#include "OwnLenses.h"

#include "Numbers.h"

#include <algorithm>

namespace {

double Millimetres(std::int32_t tenths) {
    return tenths * 0.1;
}

// Halves go up for non-negative values: 90.04 mm gives 900.4 + 0.5, truncated to 900.
std::int32_t Tenths(double millimetres) {
    return AddHalfAndTruncate(millimetres * 10);
}

bool Within(std::int32_t v, std::int32_t minimum, std::int32_t maximum) {
    return v >= minimum && v <= maximum;
}

// The row at a focal length, marked current when the calculator shows that focal length.
LensRow RowAt(const ProjectionState& state, std::int32_t tenths) {
    // The current mark compares tenths on both sides, so a calculator focal length of 89.96 mm
    // (rounded to 900) marks the 900 row.
    return LensRowFor(state, Millimetres(tenths), tenths == Tenths(state.focalLength));
}

// The focal length, in tenths of a millimetre, whose image fills the screen at the distance
// the state's field shows (the fit of a Ctrl-click on the focal length's "Bepalen").
std::int32_t FillSetting(const ProjectionState& state) {
    // AsShown rounds the distance to whole centimetres and the focal length to tenths.
    // FitImageToScreen(FocalLengthButton) makes focal length the result and solves it from the
    // fitted width.
    ProjectionState fitted = AsShown(state);
    fitted.FitImageToScreen(FocalLengthButton);
    return Tenths(fitted.focalLength);
}

// Gives 150 as "1.50".
std::string Ratio(std::int32_t hundredths) {
    return FormatTwoDecimals(hundredths * 0.01);
}

} // namespace

// The default case covers Wide16x9 and any value outside the enum.
std::array<int, 2> FormatSides(BeamerFormat format) {
    switch (format) {
    case BeamerFormat::Wide16x10:
        return {16, 10};
    case BeamerFormat::Classic4x3:
        return {4, 3};
    case BeamerFormat::Square1x1:
        return {1, 1};
    default:
        return {16, 9};
    }
}

// Counts every byte that is not a continuation byte, so a two-byte character counts once and a
// stray continuation byte not at all.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

LensProblem CheckLens(const OwnLens& lens, std::int32_t focalMin, std::int32_t focalMax) {
    // The name is checked first, so a lens with a long name and bad values reports NameTooLong.
    if (CharacterCount(lens.name) > kMaxLensNameLength)
        return LensProblem::NameTooLong;
    // A stored maximum below the minimum leaves the minimum alone, as in the calculator.
    focalMax = std::max(focalMin, focalMax);
    // A fixed lens with to unequal to from reports FromAboveTo in either direction. A zoom may
    // have equal ends. A beamer uses the ratio limits instead of the focal limits, then needs a
    // format from 0 to kBeamerFormatCount - 1.
    switch (lens.kind) {
    case LensKind::Fixed:
        if (!Within(lens.from, focalMin, focalMax))
            return LensProblem::FocalOutOfRange;
        return lens.to == lens.from ? LensProblem::None : LensProblem::FromAboveTo;
    case LensKind::Zoom:
        if (!Within(lens.from, focalMin, focalMax) || !Within(lens.to, focalMin, focalMax))
            return LensProblem::FocalOutOfRange;
        return lens.from <= lens.to ? LensProblem::None : LensProblem::FromAboveTo;
    case LensKind::Beamer:
        if (!Within(lens.from, kRatioMin, kRatioMax) || !Within(lens.to, kRatioMin, kRatioMax))
            return LensProblem::RatioOutOfRange;
        if (lens.from > lens.to)
            return LensProblem::FromAboveTo;
        return Within(static_cast<int>(lens.format), 0, kBeamerFormatCount - 1)
                   ? LensProblem::None
                   : LensProblem::UnknownFormat;
    }
    // Reached only by a kind outside the three cases.
    return LensProblem::UnknownKind;
}

LensSeries OwnLensList::Shown() const {
    // With no series chosen, an empty list shows Standard and a non-empty one shows Own.
    return series.value_or(lenses.empty() ? LensSeries::Standard : LensSeries::Own);
}

std::optional<double> OwnLensRow::FocalLength() const {
    // A beamer's focal length belongs to a slide of its own format, not to the calculator's slide.
    if (lens.kind == LensKind::Beamer)
        return std::nullopt;
    return setting.focalLength;
}

// A slide of the beamer's format, ten millimetres per unit of its sides (160 x 90 for
// 16:9). A projection ratio r then is a lens of r times the slide's width.
ProjectionState BeamerState(const ProjectionState& state, BeamerFormat format) {
    ProjectionState beamer = state;
    const std::array<int, 2> sides = FormatSides(format);
    beamer.slideWidth = sides[0] * 10.0;
    beamer.slideHeight = sides[1] * 10.0;
    return beamer;
}

double BeamerFocalLength(BeamerFormat format, std::int32_t ratioHundredths) {
    // A 16:9 beamer at ratio 150 gives 1.5 × 16 × 10 = 240 mm on a 160 mm slide, so its image
    // width is distance × 160 / 240 = distance / 1.5.
    return ratioHundredths * 0.01 * FormatSides(format)[0] * 10.0;
}

OwnLensRow BuildOwnLensRow(const ProjectionState& state, const OwnLens& lens) {
    OwnLensRow row;
    row.lens = lens;
    switch (lens.kind) {
    case LensKind::Fixed:
        row.setting = RowAt(state, lens.from);
        row.settingInside = true;
        break;
    case LensKind::Zoom: {
        // std::clamp needs from <= to, as CheckLens requires. With a fill of 1350 and a zoom of
        // 700 to 1200, the setting is the 1200 row and settingInside is false.
        const std::int32_t fill = FillSetting(state);
        row.settingInside = Within(fill, lens.from, lens.to);
        row.setting = RowAt(state, std::clamp(fill, lens.from, lens.to));
        row.ends = {RowAt(state, lens.from), RowAt(state, lens.to)};
        break;
    }
    case LensKind::Beamer: {
        const ProjectionState beamer = BeamerState(state, lens.format);
        // Beamer ends are never marked current. setting keeps its default and settingInside stays
        // false.
        for (int end = 0; end < 2; ++end) {
            const std::int32_t ratio = end == 0 ? lens.from : lens.to;
            row.ends[end] = LensRowFor(beamer, BeamerFocalLength(lens.format, ratio), false);
        }
        break;
    }
    }
    return row;
}

std::vector<OwnLensRow> BuildOwnLensRows(const ProjectionState& state,
                                         const std::vector<OwnLens>& lenses) {
    std::vector<OwnLensRow> rows;
    rows.reserve(lenses.size());
    for (const OwnLens& lens : lenses)
        rows.push_back(BuildOwnLensRow(state, lens));
    return rows;
}

std::vector<OwnDistanceColumn> OwnDistanceColumns(const ProjectionState& state,
                                                  const std::vector<OwnLens>& lenses) {
    std::vector<OwnDistanceColumn> columns;
    for (const OwnLens& lens : lenses) {
        const std::string label = LensLabel(lens);
        const bool beamer = lens.kind == LensKind::Beamer;
        const ProjectionState base = beamer ? BeamerState(state, lens.format) : state;
        // A zoom or beamer with equal ends gives a single column.
        std::vector<std::int32_t> ends{lens.from};
        if (lens.kind != LensKind::Fixed && lens.to != lens.from)
            ends.push_back(lens.to);
        for (const std::int32_t end : ends) {
            OwnDistanceColumn& column = columns.emplace_back();
            column.lens = base;
            column.lens.focalLength =
                beamer ? BeamerFocalLength(lens.format, end) : Millimetres(end);
            column.caption = label;
            // Only zooms and beamers name their end: "(70.0 mm)" for a zoom, "(1.50)" for a
            // beamer.
            if (lens.kind != LensKind::Fixed)
                column.caption += beamer ? " (" + Ratio(end) + ")"
                                         : " (" + FormatOneDecimal(Millimetres(end)) + " mm)";
        }
    }
    return columns;
}

DistanceTable BuildOwnDistanceTable(const ProjectionState& state,
                                    const std::vector<OwnDistanceColumn>& columns,
                                    const DistanceRange& range) {
    std::vector<ProjectionState> lenses;
    lenses.reserve(columns.size());
    for (const OwnDistanceColumn& column : columns)
        lenses.push_back(column.lens);
    // This overload leaves focalLengths empty, because a beamer column has no calculator focal
    // length.
    return BuildDistanceTable(state, lenses, range);
}

std::string LensValues(const OwnLens& lens) {
    switch (lens.kind) {
    case LensKind::Fixed:
        return FormatOneDecimal(Millimetres(lens.from));
    case LensKind::Zoom:
        return FormatOneDecimal(Millimetres(lens.from)) + " - " +
               FormatOneDecimal(Millimetres(lens.to));
    // Beamers, and any unknown kind, show as ratios.
    default:
        return Ratio(lens.from) + " - " + Ratio(lens.to);
    }
}

std::string LensLabel(const OwnLens& lens) {
    if (!lens.name.empty())
        return lens.name;
    // Ratios have no unit, so only non-beamers get " mm".
    return LensValues(lens) + (lens.kind == LensKind::Beamer ? "" : " mm");
}
