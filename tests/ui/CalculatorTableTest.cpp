#include "CProjectionTableDlg.h"
#include "CalculatorFixture.h"
#include "ProjectionTableIds.h"
#include "SystemMenu.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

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
    // Selects the row of the focal length as shown and presses Enter.
    static void TakeLens(CProjectionTableDlg& table, const char* focalLength) {
        QTableWidget* lenses = Lenses(table);
        for (int r = 0; r < lenses->rowCount(); ++r) {
            if (lenses->item(r, LensFocalLength)->text() == QLatin1String(focalLength))
                lenses->setCurrentCell(r, 0);
        }
        QTest::keyClick(lenses, Qt::Key_Return);
    }
    QWidget* owner = nullptr;
};

TEST_F(CalculatorTableTest, TheWindowMenuOffersTheTableAboveTheAboutItem) {
    Open();
    QStringList texts;
    for (const QAction* action : dialog->GetSystemMenu()->Menu().actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts,
              (QStringList{"Mi&nimaliseren", "-", "&Sluiten\tAlt+F4", "&Projectietabel...\tCtrl+T",
                           "&Mijn objectieven...", "-", "Inf&ormatie over Vistamat..."}));
}

TEST_F(CalculatorTableTest, ALensTakenFromTheTableIsAppliedLikeATypedFocalLength) {
    struct Case {
        const char* name;
        bool fromMenu; // the window menu's item, or Ctrl+T
        std::function<void(CProjectionTableDlg&)> act;
        int resultButton;  // the "Bepalen" pressed before
        const char* focal; // what the fields show afterwards
        const char* distance;
        const char* width;
        int resultAfter;
        bool redrawn;
    };
    const Case cases[] = {
        {"Ctrl+T, 150 mm: the width follows", false,
         [](CProjectionTableDlg& t) { TakeLens(t, "150.0"); }, IDC_DETERMINE_IMAGE_WIDTH, "150.0",
         "7.00", "162", ResultImageWidth, true},
        {"window menu, 150 mm while the focal length is computed: the distance follows", true,
         [](CProjectionTableDlg& t) { TakeLens(t, "150.0"); }, IDC_DETERMINE_FOCAL_LENGTH, "150.0",
         "11.64", "270", ResultDistance, true},
        {"Escape changes nothing", false,
         [](CProjectionTableDlg& t) { QTest::keyClick(Lenses(t), Qt::Key_Escape); },
         IDC_DETERMINE_IMAGE_WIDTH, "90.0", "7.00", "270", ResultImageWidth, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Click(c.resultButton);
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
        EXPECT_EQ(dialog->redraws.size(), redraws + (c.redrawn ? 1 : 0));
        if (c.redrawn) {
            EXPECT_TRUE(dialog->redraws.back());
        }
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
