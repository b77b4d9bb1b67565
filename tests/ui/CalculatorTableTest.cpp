#include "CProjectionTableDlg.h"
#include "CalculatorFixture.h"
#include "Numbers.h"
#include "ProjectionTableIds.h"
#include "SystemMenu.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

// The calculator with the projection table opened over it.
class CalculatorTableTest : public CalculatorTest {
protected:
    // Runs script on the table once it is open and has the keyboard; a table still open after
    // a few seconds is closed, so a broken script fails instead of hanging.
    void WhenTableOpens(std::function<void(CProjectionTableDlg&)> script) {
        QTimer::singleShot(0, dialog.get(), [this, script = std::move(script)] {
            auto* table = dynamic_cast<CProjectionTableDlg*>(QApplication::activeModalWidget());
            if (table &&
                QTest::qWaitFor([table] { return QApplication::activeWindow() == table; })) {
                owner = table->parentWidget();
                script(*table);
            }
        });
        QTimer::singleShot(5000, dialog.get(), [] {
            if (auto* table = dynamic_cast<CProjectionTableDlg*>(QApplication::activeModalWidget()))
                table->reject();
        });
    }
    static QTableWidget* Lenses(CProjectionTableDlg& table) {
        return table.findChild<QTableWidget*>(QString::number(IDC_LENS_TABLE));
    }
    // Selects the row of the focal length as shown.
    static int SelectLens(CProjectionTableDlg& table, const char* focalLength) {
        QTableWidget* lenses = Lenses(table);
        int row = -1;
        for (int r = 0; r < lenses->rowCount(); ++r) {
            if (lenses->item(r, LensFocalLength)->text() == QLatin1String(focalLength))
                row = r;
        }
        lenses->setCurrentCell(row, 0);
        return row;
    }
    // Selects the row of the focal length as shown and presses Enter.
    static void TakeLens(CProjectionTableDlg& table, const char* focalLength,
                         Qt::KeyboardModifiers modifiers = {}) {
        SelectLens(table, focalLength);
        QTest::keyClick(Lenses(table), Qt::Key_Return, modifiers);
    }
    // Double-clicks the row of the focal length as shown.
    static void DoubleClickLens(CProjectionTableDlg& table, const char* focalLength,
                                Qt::KeyboardModifiers modifiers = {}) {
        QTableWidget* lenses = Lenses(table);
        const int row = SelectLens(table, focalLength);
        const QRect cell = lenses->visualItemRect(lenses->item(row, LensWidth));
        QTest::mouseDClick(lenses->viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    // Selects the row of the focal length as shown and clicks "Schermvullend".
    static void FillScreenWith(CProjectionTableDlg& table, const char* focalLength) {
        SelectLens(table, focalLength);
        QTest::mouseClick(table.findChild<QPushButton*>(QString::number(IDC_TABLE_FILL_SCREEN)),
                          Qt::LeftButton);
    }
    QWidget* owner = nullptr;
};

TEST_F(CalculatorTableTest, TheWindowMenuOffersTheTableAndTheRoomPlanAboveTheAboutItem) {
    Open();
    QStringList texts;
    for (const QAction* action : dialog->GetSystemMenu()->Menu().actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"Mi&nimaliseren", "-", "&Sluiten\tAlt+F4",
                                  "&Projectietabel...\tCtrl+T", "&Zaalplan...\tCtrl+R",
                                  "&Mijn objectieven...", "-", "Inf&ormatie over Vistamat..."}));
}

// A row taken by Enter or double-click gives the image its row promised: the lens at the
// distance shown, the image width computed. With Shift, or by "Schermvullend", the lens comes
// with the distance at which its image fills the screen.
TEST_F(CalculatorTableTest, ALensTakenFromTheTableGivesWhatItsRowPromised) {
    struct Case {
        const char* name;
        bool fromMenu; // the window menu's item, or Ctrl+T
        std::function<void(CProjectionTableDlg&)> act;
        int resultButton;    // the "Bepalen" pressed before
        const char* typedCm; // then typed into the image width, if anything
        const char* focal;   // what the fields show afterwards
        const char* distance;
        const char* width;
        int resultAfter;
        int redrawn; // forced drawings of the preview
    };
    // Default screen 3.00 x 2.00 m, slide 34.8 x 23.4 mm: the image fills the screen's height
    // at a width of 2 x 34.8 / 23.4 + 0.005 = 2.979359 m.
    const Case cases[] = {
        {"Ctrl+T, 150 mm: the width follows", false,
         [](CProjectionTableDlg& t) { TakeLens(t, "150.0"); }, IDC_DETERMINE_IMAGE_WIDTH, nullptr,
         "150.0", "7.00", "162", ResultImageWidth, 1},
        {"window menu, 150 mm while the focal length is computed: the distance stays", true,
         [](CProjectionTableDlg& t) { TakeLens(t, "150.0"); }, IDC_DETERMINE_FOCAL_LENGTH, nullptr,
         "150.0", "7.00", "162", ResultImageWidth, 1},
        // 103 cm typed: 2.663793 m, shown as 2.66 m; the 45 mm row reads 2.66 x 34.8 / 45 =
        // 2.0571 m.
        {"45 mm by Enter while the distance is computed: the distance stays", false,
         [](CProjectionTableDlg& t) { TakeLens(t, "45.0"); }, IDC_DETERMINE_DISTANCE, "103", "45.0",
         "2.66", "205", ResultImageWidth, 1},
        {"45 mm by double-click while the distance is computed", false,
         [](CProjectionTableDlg& t) { DoubleClickLens(t, "45.0"); }, IDC_DETERMINE_DISTANCE, "103",
         "45.0", "2.66", "205", ResultImageWidth, 1},
        // 2.979359 x 45 / 34.8 = 3.8526 m
        {"45 mm by Shift+Enter: the screen filled", false,
         [](CProjectionTableDlg& t) { TakeLens(t, "45.0", Qt::ShiftModifier); },
         IDC_DETERMINE_DISTANCE, "103", "45.0", "3.85", "297", ResultDistance, 2},
        // 2.979359 x 150 / 34.8 = 12.8421 m
        {"150 mm by Shift+double-click: the screen filled", false,
         [](CProjectionTableDlg& t) { DoubleClickLens(t, "150.0", Qt::ShiftModifier); },
         IDC_DETERMINE_IMAGE_WIDTH, nullptr, "150.0", "12.84", "297", ResultDistance, 2},
        {"150 mm by \"Schermvullend\" while the focal length is computed", true,
         [](CProjectionTableDlg& t) { FillScreenWith(t, "150.0"); }, IDC_DETERMINE_FOCAL_LENGTH,
         nullptr, "150.0", "12.84", "297", ResultDistance, 2},
        {"Escape changes nothing", false,
         [](CProjectionTableDlg& t) { QTest::keyClick(Lenses(t), Qt::Key_Escape); },
         IDC_DETERMINE_IMAGE_WIDTH, nullptr, "90.0", "7.00", "270", ResultImageWidth, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(Qt::ShiftModifier); // the defaults, not what the case before stored
        Open();
        Click(c.resultButton);
        if (c.typedCm) {
            Type(IDC_IMAGE_WIDTH, c.typedCm);
            Key(Qt::Key_Return);
        }
        const std::size_t redraws = dialog->redraws.size();
        WhenTableOpens(c.act);
        if (c.fromMenu) {
            for (QAction* action : dialog->GetSystemMenu()->Menu().actions()) {
                if (action->text().startsWith(QStringLiteral("&Projectietabel")))
                    action->trigger();
            }
        } else {
            Key(Qt::Key_T, Qt::ControlModifier);
        }
        EXPECT_EQ(owner, dialog.get());
        EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QString::fromUtf8(c.focal));
        EXPECT_EQ(Text(IDC_DISTANCE), QString::fromUtf8(c.distance));
        EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QString::fromUtf8(c.width));
        EXPECT_EQ(dialog->State().resultType, c.resultAfter);
        ASSERT_EQ(dialog->redraws.size(), redraws + c.redrawn);
        for (std::size_t i = redraws; i < dialog->redraws.size(); ++i)
            EXPECT_TRUE(dialog->redraws[i]);
        // The values are the calculator's own: kept in its settings at the close.
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->GetFocus() != nullptr; }));
        Key(Qt::Key_Escape);
        EXPECT_EQ(Stored("Focal Length"),
                  std::to_string(AddHalfAndTruncate(std::stod(c.focal) * 10)));
        EXPECT_EQ(Stored("Distance"),
                  std::to_string(AddHalfAndTruncate(std::stod(c.distance) * 100)));
        owner = nullptr;
    }
}

TEST_F(CalculatorTableTest, WhatWasTypedCountsInTheTableAndTheFocusComesBack) {
    Open();
    Type(IDC_DISTANCE, "8");
    QString width90;
    WhenTableOpens([&width90](CProjectionTableDlg& table) {
        for (const auto& row : table.LensText().rows) {
            if (row[LensFocalLength] == "90.0")
                width90 = QString::fromStdString(row[LensWidth]);
        }
        table.reject();
    });
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(width90, QStringLiteral("309")); // 8 m x 34.8 mm / 90 mm
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("8.00"));
    // Back in the calculator, the field has the keyboard again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return FocusId() == IDC_DISTANCE; }));
}

} // namespace
