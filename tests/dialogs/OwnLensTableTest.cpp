/*
 * Checks how the projection table window shows the user's own lenses next to the standard series.
 * Each test builds a CProjectionTableDlg over the default calculator state with an OwnLensList,
 * which holds the lenses and, when remembered, the chosen series. It shows the window, waits until
 * it is active, and then reads the lens table, the series combo box, the clipboard, or the
 * dialog's chosen lens and own-lens list. Zooms and beamers show ranges between their two ends,
 * while fixed lenses show one value. Enter takes a row, and Shift asks for the fill-screen
 * setting. Editing the list opens a second modal window, driven from a zero-delay timer.
 */
#include "CLensListDlg.h"
#include "CProjectionTableDlg.h"
#include "LensListIds.h"
#include "Numbers.h"
#include "ProjectionTableIds.h"

#include "TestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Finds a control by its object name, which is its numeric id; it returns null when no child has
// that name.
template <class T> T* Control(QWidget& window, int id) {
    return window.findChild<T*>(QString::number(id));
}

// The projection table at the calculator's defaults (slide 34.8 x 23.4 mm, screen 3 x 2 m,
// 7 m, 90 mm) with a list of the user's own lenses.
class OwnLensTable : public ::testing::Test {
public:
    void Open(OwnLensList own) {
        TestApp();
        // Reassigning the pointer destroys any dialog left by an earlier call, so each case in a
        // loop starts with a fresh window.
        dialog =
            std::make_unique<CProjectionTableDlg>(state, picture, nullptr, DistanceRange{}, own);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QTableWidget* Lenses() { return Control<QTableWidget>(*dialog, IDC_LENS_TABLE); }
    QComboBox* Series() { return Control<QComboBox>(*dialog, IDC_LENS_SERIES); }
    // The text of every cell in row r, left to right; each cell of the row must have an item.
    std::vector<std::string> Row(int r) {
        std::vector<std::string> cells;
        for (int c = 0; c < Lenses()->columnCount(); ++c)
            cells.push_back(Lenses()->item(r, c)->text().toStdString());
        return cells;
    }
    // Makes the row current in column 0 before pressing Return, so the key acts on that row;
    // modifiers carries Shift for the fill-screen variant.
    void EnterOn(int row, Qt::KeyboardModifiers modifiers = {}) {
        Lenses()->setFocus();
        Lenses()->setCurrentCell(row, 0);
        QTest::keyClick(Lenses(), Qt::Key_Return, modifiers);
    }

    // Focal lengths are in tenths of a millimetre, so 700 is 70 mm. The beamer's pair 150 and 200
    // are throw ratios in hundredths, shown as 1.50 and 2.00 in the distance header below. The
    // fixed lens has the calculator's 90 mm.
    const std::vector<OwnLens> mine{
        {"Vario", LensKind::Zoom, 700, 1200},
        {"Tele", LensKind::Zoom, 1100, 2000},
        {"Epson", LensKind::Beamer, 150, 200, BeamerFormat::Wide16x9},
        {"Leitz", LensKind::Fixed, 900, 900},
    };
    ProjectionState state;
    PictureBuffer picture;
    std::unique_ptr<CProjectionTableDlg> dialog;
    MessageBoxRecorder boxes;
};

TEST_F(OwnLensTable, OwnLensesFirstOnceThereAreAnyWithTheirFigures) {
    // No series is remembered and own lenses exist, so the own list comes first and is selected.
    Open({mine, std::nullopt});
    ASSERT_EQ(Series()->count(), 2);
    EXPECT_EQ(Series()->itemText(0), "Mijn objectieven");
    EXPECT_EQ(Series()->currentIndex(), 0);
    ASSERT_EQ(Lenses()->rowCount(), 4);
    EXPECT_EQ(Lenses()->horizontalHeaderItem(0)->text(), "Objectief");
    // At 7 m the screen's 2 m height is filled by a 2.97936 m wide image: 7 x 34.8 / 2.97936
    // = 81.76 mm, inside 70 - 120 mm; the ends fill at 2.97936 x f / 34.8 m.
    const std::vector<std::string> vario = Row(0);
    EXPECT_EQ(std::vector<std::string>(vario.begin(), vario.begin() + 9),
              (std::vector<std::string>{"Vario", "81.8", "5.99 - 10.27", "297", "200", "99", "200",
                                        "297", "66"}));
    // 81.76 mm lies below 110 - 200 mm: "-", and the figures of 110 mm.
    const std::vector<std::string> tele = Row(1);
    EXPECT_EQ(std::vector<std::string>(tele.begin(), tele.begin() + 6),
              (std::vector<std::string>{"Tele", "-", "9.42 - 17.12", "221", "148", "54"}));
    // A 16:9 image fills the 3 m width (3.005 m) at 1.5 and 2.0 times that; at 7 m it is
    // 7 / 1.5 and 7 / 2 m wide, 9/16 of that high; the upright columns stay empty.
    EXPECT_EQ(Row(2), (std::vector<std::string>{"Epson", "", "4.51 - 6.01", "466 - 350",
                                                "262 - 196", "100 - 98", "", "", "",
                                                "beamer 16:9, verhouding 1.50 - 2.00; beeld te "
                                                "groot"}));
    // The fixed 90 mm lens equals the calculator's focal length, so its row is the current one.
    EXPECT_EQ(Row(3)[1], "90.0");
    EXPECT_EQ(Lenses()->currentRow(), 3) << "the calculator's lens is selected";
    // What is copied is what is shown.
    dialog->findChild<QPushButton*>(QString::number(IDC_TABLE_COPY))->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("Vario\t81.8\t5.99 - 10.27\t297")) << lines[1].toStdString();
}

TEST_F(OwnLensTable, ZoomRowsHandTheirSettingABeamerRowSaysItHasNone) {
    struct Case {
        const char* name;
        int row;
        Qt::KeyboardModifiers modifiers;
        const char* chosen; // the focal length handed over, as its field will show it
        LensTaking taking;
    };
    // The first zoom fills the screen at 81.76 mm, inside its range. The second zoom (110 - 200
    // mm) cannot reach 81.76 mm, so its nearer end, 110 mm, is handed over. A beamer has no focal
    // length, so Enter leaves the window open with a status text.
    const Case cases[] = {
        {"the zoom's fill setting", 0, {}, "81.8", LensTaking::AtDistance},
        {"the fill setting with its fill distance", 0, Qt::ShiftModifier, "81.8",
         LensTaking::FillScreen},
        {"the nearer end of a zoom that cannot fill", 1, {}, "110.0", LensTaking::AtDistance},
        {"a fixed lens", 3, Qt::ShiftModifier, "90.0", LensTaking::FillScreen},
        {"a beamer", 2, {}, nullptr, LensTaking::AtDistance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({mine, LensSeries::Own});
        EnterOn(c.row, c.modifiers);
        // ChosenFocalLength is empty exactly when no row was taken.
        ASSERT_EQ(dialog->ChosenFocalLength().has_value(), c.chosen != nullptr);
        if (c.chosen) {
            // Compared through FormatOneDecimal, so 81.76 matches the "81.8" the field shows.
            EXPECT_EQ(FormatOneDecimal(*dialog->ChosenFocalLength()), c.chosen);
            EXPECT_EQ(dialog->Chosen()->taking, c.taking);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(Control<QLabel>(*dialog, IDC_TABLE_STATUS)->text(),
                      "Een beamer heeft geen brandpuntsafstand om over te nemen.");
        }
    }
}

TEST_F(OwnLensTable, TheSeriesIsChosenByKeysAndRemembered) {
    Open({mine, std::nullopt});
    Series()->setFocus();
    // Down moves the combo box from the own series to the standard one. The dialog records the
    // series at once and rebuilds the table with a focal length column in place of names.
    QTest::keyClick(Series(), Qt::Key_Down); // Standaardreeks
    EXPECT_EQ(dialog->OwnLenses().series, LensSeries::Standard);
    EXPECT_EQ(Lenses()->horizontalHeaderItem(0)->text(), "Brandpuntsafstand\n(mm)");
    EXPECT_EQ(Lenses()->item(0, 0)->text(), "25.0");
    QTest::keyClick(Series(), Qt::Key_Up);
    EXPECT_EQ(dialog->OwnLenses().series, LensSeries::Own);
    EXPECT_EQ(Lenses()->item(0, 0)->text(), "Vario");
}

TEST_F(OwnLensTable, WithoutOwnLensesTheStandardSeriesComesFirst) {
    Open({});
    EXPECT_EQ(Series()->itemText(0), "Standaardreeks");
    EXPECT_EQ(Lenses()->item(0, 0)->text(), "25.0");
    // Without own lenses no series is stored, so the choice stays open.
    EXPECT_FALSE(dialog->OwnLenses().series.has_value());
}

TEST_F(OwnLensTable, TheDistanceTableShowsAZoomOrBeamerAsItsTwoEnds) {
    Open({mine, LensSeries::Own});
    auto* from = Control<QDoubleSpinBox>(*dialog, IDC_DISTANCE_FROM);
    from->setValue(3.0);
    // With from and to both at 3 m there is a single row, whatever the step.
    Control<QDoubleSpinBox>(*dialog, IDC_DISTANCE_TO)->setValue(3.0);
    const TextTable& table = dialog->DistanceText();
    // Each zoom and the beamer get one column per end, a fixed lens gets one column, and a remarks
    // column ends the header.
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"Afstand (m)", "Vario (70.0 mm)", "Vario (120.0 mm)",
                                        "Tele (110.0 mm)", "Tele (200.0 mm)", "Epson (1.50)",
                                        "Epson (2.00)", "Leitz", "Opmerkingen"}));
    ASSERT_EQ(table.rows.size(), 1u);
    // 3 x 34.8 / f m for the lenses, 3 / r m for the beamer.
    EXPECT_EQ(table.rows[0],
              (std::vector<std::string>{"3.00", "149", "87", "94", "52", "200", "150", "116", ""}));
}

TEST_F(OwnLensTable, TheListIsEditedFromTheTable) {
    Open({{mine[3]}, std::nullopt});
    // The list's window: one more lens, "Huidige toevoegen" (90 mm), named, OK.
    QTimer::singleShot(0, dialog.get(), [] {
        auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!list) {
            ADD_FAILURE() << "the list's window did not open";
            return;
        }
        EXPECT_EQ(list->windowTitle(), "AV Holvaro - Mijn objectieven");
        // Adds the calculator's current lens, a fixed 90 mm, names it, and confirms the name with
        // Return before pressing OK.
        list->findChild<QPushButton*>(QString::number(IDC_LENS_ADD_CURRENT))->click();
        auto* name = list->findChild<QLineEdit*>(QString::number(IDC_LENS_NAME));
        QTest::keyClicks(name, "Nog een");
        QTest::keyClick(name, Qt::Key_Return);
        list->findChild<QPushButton*>(QString::number(IDC_LENS_OK))->click();
        // Accepting again ends the modal loop even if a step above failed, so the click on the
        // own-lenses button returns.
        list->accept(); // never left open, whatever went wrong
    });
    Control<QPushButton>(*dialog, IDC_TABLE_OWN_LENSES)->click();
    // The edited list comes back into the dialog, holding the kept lens plus the new one, and the
    // table is rebuilt with two rows.
    ASSERT_EQ(dialog->OwnLenses().lenses.size(), 2u);
    EXPECT_EQ(dialog->OwnLenses().lenses[1], (OwnLens{"Nog een", LensKind::Fixed, 900, 900}));
    ASSERT_EQ(Lenses()->rowCount(), 2);
    EXPECT_EQ(Lenses()->item(1, 0)->text(), "Nog een");
    // The table window stays open after the list window closes.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OwnLensTable, AFirstLensAddedFromTheTableIsShown) {
    Open({});
    QTimer::singleShot(0, dialog.get(), [] {
        auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!list) {
            ADD_FAILURE() << "the list's window did not open";
            return;
        }
        // A plain add, not one from the current lens, gives a lens with a default name.
        list->findChild<QPushButton*>(QString::number(IDC_LENS_ADD))->click();
        list->accept();
    });
    Control<QPushButton>(*dialog, IDC_TABLE_OWN_LENSES)->click();
    // Adding the first lens switches the series to the own list.
    EXPECT_EQ(Series()->currentData().toInt(), static_cast<int>(LensSeries::Own));
    ASSERT_EQ(Lenses()->rowCount(), 1);
    EXPECT_EQ(Lenses()->item(0, 0)->text(), "Nieuw objectief");
    // The new lens takes the calculator's 90 mm.
    EXPECT_EQ(Lenses()->item(0, 1)->text(), "90.0");
}

} // namespace
