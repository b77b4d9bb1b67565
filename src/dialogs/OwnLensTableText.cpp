/*
 * Builds the own-lens tables on top of the standard formatters. Every row starts as a standard row
 * or in the standard column layout, and the lens label is put in front of it. Fixed lenses reuse a
 * standard row as it is. Zoom rows patch the standard row of their fill setting. Beamer rows are
 * written whole, with "from - to" ranges for the two ends of the lens. The distance table reuses
 * the standard one and adds one caption per own column to its header.
 */
#include "OwnLensTableText.h"

#include "Numbers.h"

#include <string>

namespace {

const char* const kFormatNames[] = {"16:9", "16:10", "4:3", "1:1"};

std::string Range(const std::string& from, const std::string& to) {
    // Equal ends collapse to one value, so the cell shows "2.50" rather than "2.50 - 2.50".
    return from == to ? from : from + " - " + to;
}

// The standard table's cells of one lens row.
std::vector<std::string> StandardCells(const LensRow& row) {
    // Runs the standard formatter on a one-row table and takes that row, so own rows get the same
    // formats and remarks as standard rows.
    return LensTableText({row}).rows.front();
}

void AddRemark(std::string& remarks, const std::string& remark) {
    // The new remark goes in front. With remark A already present, adding B gives "B; A".
    remarks = remarks.empty() ? remark : remark + "; " + remarks;
}

std::vector<std::string> ZoomCells(const OwnLensRow& row) {
    std::vector<std::string> cells = StandardCells(row.setting);
    if (!row.settingInside)
        cells[LensFocalLength] = std::string(1, '-'); // no fill within the range
    cells[LensFitDistance] = Range(FormatTwoDecimals(row.ends[0].fitDistance),
                                   FormatTwoDecimals(row.ends[1].fitDistance));
    std::string remark = "zoom " + LensValues(row.lens) + " mm";
    if (!row.settingInside)
        remark += ", vult niet: " + FormatOneDecimal(row.setting.focalLength) + " mm";
    AddRemark(cells[LensRemarks], remark);
    return cells;
}

std::vector<std::string> BeamerCells(const OwnLensRow& row) {
    const ImageAtDistance& from = row.ends[0].landscape;
    const ImageAtDistance& to = row.ends[1].landscape;
    // kFormatNames is indexed by the format's enum value, so its order has to follow that enum.
    std::string remarks = std::string("beamer ") + kFormatNames[static_cast<int>(row.lens.format)] +
                          ", verhouding " + LensValues(row.lens);
    if (!row.ends[0].fitDistanceInRange || !row.ends[1].fitDistanceInRange)
        remarks += "; afstand buiten bereik";
    if (from.overflow || to.overflow)
        remarks += "; beeld te groot";
    // Nine cells in LensColumn order. The focal-length column and the three upright columns stay
    // empty.
    return {"",
            Range(FormatTwoDecimals(row.ends[0].fitDistance),
                  FormatTwoDecimals(row.ends[1].fitDistance)),
            Range(std::to_string(from.widthCm), std::to_string(to.widthCm)),
            Range(std::to_string(from.heightCm), std::to_string(to.heightCm)),
            Range(std::to_string(from.coveragePercent), std::to_string(to.coveragePercent)),
            "",
            "",
            "",
            remarks};
}

} // namespace

TextTable OwnLensTableText(const std::vector<OwnLensRow>& rows) {
    // An empty standard table supplies only the header. That header gains the name column in
    // front, just as each row does below, which keeps kOwnNameColumn at 0.
    TextTable table = LensTableText({});
    table.header.insert(table.header.begin(), "Objectief");
    for (const OwnLensRow& row : rows) {
        std::vector<std::string> cells;
        switch (row.lens.kind) {
        case LensKind::Fixed:
            cells = StandardCells(row.setting);
            break;
        case LensKind::Zoom:
            cells = ZoomCells(row);
            break;
        case LensKind::Beamer:
            cells = BeamerCells(row);
            break;
        }
        cells.insert(cells.begin(), LensLabel(row.lens));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

TextTable OwnDistanceTableText(const std::vector<OwnDistanceColumn>& columns,
                               const DistanceTable& distances) {
    TextTable table = DistanceTableText(distances);
    std::vector<std::string> captions;
    for (const OwnDistanceColumn& column : columns)
        captions.push_back(column.caption);
    // The captions go between the distance heading and the focal-length headings. The rows are
    // left exactly as DistanceTableText made them.
    table.header.insert(table.header.begin() + 1, captions.begin(), captions.end());
    return table;
}
