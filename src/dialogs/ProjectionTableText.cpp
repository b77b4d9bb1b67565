/*
 * Turns computed lens rows and distance tables into TextTable text. The headers are fixed, and
 * numbers use the shared one- and two-decimal formatters or whole integers. A remarks cell is
 * built from each row's flags, and a note is added when the distance table was cut short.
 */
#include "ProjectionTableText.h"

#include "Numbers.h"

#include <string_view>

namespace {

// A separator goes only between items, so an empty list gives an empty cell and a single remark
// stands alone.
std::string Joined(const std::vector<std::string_view>& remarks) {
    std::string text;
    for (const std::string_view remark : remarks) {
        if (!text.empty()) {
            text += "; ";
        }
        text += remark;
    }
    return text;
}

} // namespace

TextTable LensTableText(const std::vector<LensRow>& rows) {
    TextTable table;
    table.header = {"Brandpuntsafstand (mm)", "Afstand schermvullend (m)", "Beeldbreedte (cm)",
                    "Beeldhoogte (cm)",       "Scherm bedekt (%)",         "Staand: breedte (cm)",
                    "Staand: hoogte (cm)",    "Staand: bedekt (%)",        "Opmerkingen"};
    for (const LensRow& row : rows) {
        // The remarks appear in a fixed order: current, not in the list, distance out of range,
        // image too large, upright too large.
        std::vector<std::string_view> remarks;
        if (row.current) {
            remarks.push_back("huidig");
        }
        if (!row.listed) {
            remarks.push_back("niet in de lijst");
        }
        if (!row.fitDistanceInRange) {
            remarks.push_back("afstand buiten bereik");
        }
        if (row.landscape.overflow) {
            remarks.push_back("beeld te groot");
        }
        if (row.upright.overflow) {
            remarks.push_back("staand te groot");
        }
        // These nine cells follow the header and the LensColumn enum. OwnLensTableText patches
        // cells by those enum indices, so all three must stay in step.
        table.rows.push_back({
            FormatOneDecimal(row.focalLength),
            FormatTwoDecimals(row.fitDistance),
            std::to_string(row.landscape.widthCm),
            std::to_string(row.landscape.heightCm),
            std::to_string(row.landscape.coveragePercent),
            std::to_string(row.upright.widthCm),
            std::to_string(row.upright.heightCm),
            std::to_string(row.upright.coveragePercent),
            Joined(remarks),
        });
    }
    return table;
}

TextTable DistanceTableText(const DistanceTable& distances) {
    TextTable table;
    table.header.push_back("Afstand (m)");
    for (const double focalLength : distances.focalLengths) {
        table.header.push_back(FormatOneDecimal(focalLength) + " mm");
    }
    table.header.push_back("Opmerkingen");
    for (const DistanceRow& row : distances.rows) {
        // emplace_back hands back the new row to fill in place. The reserve leaves room for one
        // width per lens plus the distance and remarks cells.
        std::vector<std::string>& cells = table.rows.emplace_back();
        cells.reserve(row.widthsCm.size() + 2);
        cells.push_back(FormatTwoDecimals(row.distance));
        for (const std::int32_t width : row.widthsCm) {
            cells.push_back(std::to_string(width));
        }
        cells.push_back(row.inRange ? std::string() : std::string("afstand buiten bereik"));
    }
    // The note takes its count from kMaxDistanceRows, so the number it states is the same limit
    // the table was cut at.
    if (distances.cut) {
        table.note =
            "Alleen de eerste " + std::to_string(kMaxDistanceRows) + " afstanden worden getoond.";
    }
    return table;
}
