/*
 * Writes tables with TabSeparated and CommaSeparated, then either reads the text back with the
 * parsers of TableTextParse or compares it with the exact expected text. The cases pin the export
 * rules. CSV quotes a cell that holds a quote or the field separator and leaves plain cells bare.
 * Tab text flattens tabs and line breaks inside a cell. An ExportFormat from ExportFormatFor swaps
 * the full stop of decimal body numbers, with semicolons between CSV fields when the decimal
 * separator is a comma.
 */
#include "TableExport.h"
#include "TableTextParse.h"

#include <gtest/gtest.h>

namespace {

TEST(TableExport, CellsReadBackAsTheyWere) {
    struct Case {
        const char* name;
        TextTable table;
        // Tab text has no quoting, so a tab or line break inside a cell comes back as a space, as
        // in the second case.
        std::vector<std::vector<std::string>> tabRead; // what the tab-separated text reads as
    };
    const Case cases[] = {
        {"numbers and empty cells",
         {{"Afstand (m)", "25.0 mm", "Opmerkingen"}, {{"2.00", "19", ""}, {"3.50", "48", "x"}}},
         {{"Afstand (m)", "25.0 mm", "Opmerkingen"}, {"2.00", "19", ""}, {"3.50", "48", "x"}}},
        {"commas, quotes and line breaks in a cell",
         {{"a,b", "\"c\""}, {{"1,5", "say \"x\"\nand\ty"}}},
         {{"a,b", "\"c\""}, {"1,5", "say \"x\" and y"}}},
        {"only a header", {{"Brandpuntsafstand (mm)"}, {}}, {{"Brandpuntsafstand (mm)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The CSV text must read back as the header followed by every row, unchanged, because
        // quoting keeps commas, quotes and line breaks inside a cell.
        std::vector<std::vector<std::string>> all{c.table.header};
        all.insert(all.end(), c.table.rows.begin(), c.table.rows.end());
        EXPECT_EQ(ParseCommaSeparated(CommaSeparated(c.table)), all);
        EXPECT_EQ(ParseTabSeparated(TabSeparated(c.table)), c.tabRead);
    }
}

TEST(TableExport, CsvQuotesOnlyWhereItMust) {
    const TextTable table{{"x", "y"}, {{"1.5", "a \"b\""}, {"2,5", ""}}};
    // Without a format the full stop stays and commas separate the fields. "a \"b\"" is quoted
    // with its quotes doubled and "2,5" is quoted for its comma, while "1.5" and the empty cell
    // stay bare.
    EXPECT_EQ(CommaSeparated(table), "x,y\r\n1.5,\"a \"\"b\"\"\"\r\n\"2,5\",\r\n");
    EXPECT_EQ(TabSeparated(table), "x\ty\n1.5\ta \"b\"\n2,5\t\n");
}

TEST(TableExport, NumbersTakeTheDecimalSeparatorAndCsvASeparatorBesideIt) {
    struct Case {
        const char* name;
        const char* decimalPoint;
        const char* tabText;
        const char* csvText;
    };
    // Decimal numbers in the body change their full stop; whole numbers, the header and texts
    // that hold a full stop stay as they are.
    const TextTable table{{"Afstand (m)", "45.0 mm", "Opmerkingen"},
                          {{"2.66", "205", "huidig; beeld te groot"}, {"12.50", "1.2.3", "v.a."}}};
    // With a comma decimal, "huidig; beeld te groot" is quoted because the semicolon is now the
    // separator; with a full stop or U+066B it stays bare.
    const Case cases[] = {
        {"comma (nl_NL): semicolons between the fields", ",",
         "Afstand (m)\t45.0 mm\tOpmerkingen\n2,66\t205\thuidig; beeld te groot\n"
         "12,50\t1.2.3\tv.a.\n",
         "Afstand (m);45.0 mm;Opmerkingen\r\n2,66;205;\"huidig; beeld te groot\"\r\n"
         "12,50;1.2.3;v.a.\r\n"},
        {"full stop (C, en_US): commas between the fields", ".",
         "Afstand (m)\t45.0 mm\tOpmerkingen\n2.66\t205\thuidig; beeld te groot\n"
         "12.50\t1.2.3\tv.a.\n",
         "Afstand (m),45.0 mm,Opmerkingen\r\n2.66,205,huidig; beeld te groot\r\n"
         "12.50,1.2.3,v.a.\r\n"},
        {"Arabic decimal separator: commas between the fields", "\u066b",
         "Afstand (m)\t45.0 mm\tOpmerkingen\n2\u066b66\t205\thuidig; beeld te groot\n"
         "12\u066b50\t1.2.3\tv.a.\n",
         "Afstand (m),45.0 mm,Opmerkingen\r\n2\u066b66,205,huidig; beeld te groot\r\n"
         "12\u066b50,1.2.3,v.a.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportFormat format = ExportFormatFor(c.decimalPoint);
        EXPECT_EQ(TabSeparated(table, format), c.tabText);
        EXPECT_EQ(CommaSeparated(table, format), c.csvText);
    }
}

TEST(TableExport, BothEndsOfARangeTakeTheDecimalSeparator) {
    const TextTable table{{"Objectief", "Afstand (m)", "Breedte (cm)", "Opmerkingen"},
                          {{"Vario", "5.99 - 10.27", "466 - 350", "zoom 70.0 - 120.0 mm"},
                           {"1.5 - x", "4.51 - 6.01 - 7.00", "-", "beamer 16:9, 1.50 - 2.00"}}};
    // Each end of "5.99 - 10.27" changes. "1.5 - x" and the three-part "4.51 - 6.01 - 7.00" stay
    // as they are, as do the whole numbers "466 - 350" and both texts that hold numbers.
    EXPECT_EQ(TabSeparated(table, ExportFormatFor(",")),
              "Objectief\tAfstand (m)\tBreedte (cm)\tOpmerkingen\n"
              "Vario\t5,99 - 10,27\t466 - 350\tzoom 70.0 - 120.0 mm\n"
              "1.5 - x\t4.51 - 6.01 - 7.00\t-\tbeamer 16:9, 1.50 - 2.00\n");
}

TEST(TableExport, ANoteIsTheLastLine) {
    TextTable table{{"Afstand (m)", "25.0 mm"}, {{"0.05", "1"}}};
    table.note = "Alleen de eerste 1000 afstanden worden getoond.";
    EXPECT_EQ(TabSeparated(table), "Afstand (m)\t25.0 mm\n0.05\t1\n"
                                   "Alleen de eerste 1000 afstanden worden getoond.\n");
    // The note follows the rows unquoted and ends with the line end of its text: "\n" for tab
    // text, "\r\n" for CSV.
    EXPECT_EQ(CommaSeparated(table, ExportFormatFor(",")),
              "Afstand (m);25.0 mm\r\n0,05;1\r\n"
              "Alleen de eerste 1000 afstanden worden getoond.\r\n");
}

} // namespace
