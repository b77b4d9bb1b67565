#include "CLensListDlg.h"
#include "CProjectionTableDlg.h"
#include "CalculatorFixture.h"
#include "LensListIds.h"
#include "LensListSection.h"
#include "ProjectionTableIds.h"
#include "SystemMenu.h"
#include "Template102Ids.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The calculator over a store that holds the user's own lenses.
class CalculatorOwnLensesTest : public CalculatorTest {
protected:
    // Runs script on the modal window of type W once it has the keyboard; a window still open
    // after a few seconds is closed, so a broken script fails instead of hanging.
    template <class W> void WhenOpens(std::function<void(W&)> script) {
        QTimer::singleShot(0, dialog.get(), [script = std::move(script)] {
            auto* window = dynamic_cast<W*>(QApplication::activeModalWidget());
            if (window &&
                QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
                script(*window);
            else
                ADD_FAILURE() << "the window did not open";
        });
        QTimer::singleShot(5000, dialog.get(), [] {
            if (auto* window = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
                window->reject();
        });
    }
    static QTableWidget* Lenses(QWidget& table) {
        return table.findChild<QTableWidget*>(QString::number(IDC_LENS_TABLE));
    }
    std::optional<std::string> Own(const char* key) const { return store->Text("My Lenses", key); }
    void StoreLenses() {
        SaveLensList(*store, {{{"Vario", LensKind::Zoom, 700, 1200},
                               {"Tele", LensKind::Zoom, 1100, 2000},
                               {"Epson", LensKind::Beamer, 150, 200, BeamerFormat::Wide16x9}},
                              std::nullopt});
    }
};

// At the defaults (screen 3 x 2 m, slide 34.8 x 23.4 mm, 7 m) the image fills the screen's
// height at 7 x 34.8 / (2 x 34.8 / 23.4 + 0.005) = 81.76 mm: inside 70 - 120 mm, below
// 110 - 200 mm (its nearer end 110 mm). Taken at the distance shown, the width follows:
// 7 x 34.8 / 81.8 = 2.978 m, 7 x 34.8 / 110 = 2.214 m.
TEST_F(CalculatorOwnLensesTest, AZoomTakenFromTheTableGivesItsFillSettingOrNearerEnd) {
    const struct {
        const char* name;
        int row;
        const char* focal;
        const char* width;
        const char* stored; // tenths of a millimetre
    } cases[] = {{"fill inside the range", 0, "81.8", "297", "818"},
                 {"fill below the range", 1, "110.0", "221", "1100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreLenses();
        Hold(Qt::ShiftModifier); // the calculator's defaults; the lenses are loaded all the same
        Open();
        WhenOpens<CProjectionTableDlg>([&c](CProjectionTableDlg& table) {
            EXPECT_EQ(Lenses(table)->item(0, 0)->text(), "Vario");
            Lenses(table)->setCurrentCell(c.row, 0);
            QTest::keyClick(Lenses(table), Qt::Key_Return);
        });
        QTest::keyClick(dialog.get(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(Text(IDC_FOCAL_LENGTH), c.focal);
        EXPECT_EQ(Text(IDC_DISTANCE), "7.00");
        EXPECT_EQ(Text(IDC_IMAGE_WIDTH), c.width);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(Stored("Focal Length"), c.stored);
    }
}

TEST_F(CalculatorOwnLensesTest, ABeamerRowTakesNothingAndTheSeriesChosenIsSaved) {
    StoreLenses();
    Open();
    WhenOpens<CProjectionTableDlg>([](CProjectionTableDlg& table) {
        Lenses(table)->setCurrentCell(2, 0);
        QTest::keyClick(Lenses(table), Qt::Key_Return);
        EXPECT_TRUE(table.isVisible());
        EXPECT_FALSE(table.findChild<QLabel*>(QString::number(IDC_TABLE_STATUS))->text().isEmpty());
        auto* series = table.findChild<QComboBox*>(QString::number(IDC_LENS_SERIES));
        series->setFocus();
        QTest::keyClick(series, Qt::Key_Down); // Standaardreeks
        QTest::keyClick(Lenses(table), Qt::Key_Escape);
    });
    QTest::keyClick(dialog.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), "90.0");
    EXPECT_EQ(Own("Table Series"), "1");
}

TEST_F(CalculatorOwnLensesTest, TheWindowMenuOpensTheListAndOkSavesIt) {
    Open();
    Type(IDC_FOCAL_LENGTH, "93.4"); // typed, not yet taken: the list takes it in all the same
    WhenOpens<CLensListDlg>([](CLensListDlg& list) {
        list.findChild<QPushButton*>(QString::number(IDC_LENS_ADD_CURRENT))->click();
        list.findChild<QPushButton*>(QString::number(IDC_LENS_OK))->click();
    });
    for (QAction* action : dialog->GetSystemMenu()->Menu().actions()) {
        if (action->text() == "&Mijn objectieven...")
            action->trigger();
    }
    EXPECT_EQ(Own("Lens 01 Kind"), "Fixed");
    EXPECT_EQ(Own("Lens 01 From"), "934");
    // Cancel leaves the list as it was.
    WhenOpens<CLensListDlg>([](CLensListDlg& list) {
        list.findChild<QPushButton*>(QString::number(IDC_LENS_REMOVE))->click();
        list.reject();
    });
    dialog->SendSysCommand(IDM_LENSLIST);
    EXPECT_EQ(Own("Lens 01 Kind"), "Fixed");
}

} // namespace
