/*
 * Drives the calculator's choice dialogs with WhenModalOpens scripts and checks what the
 * calculator shows afterwards. A script runs from a timer inside the dialog's modal loop, so
 * Choose registers it before the click that opens the dialog. The wrapper records the dialog's
 * parent. Each choice therefore also checks that the calculator owned the dialog and got the
 * active window back. Cancelled choices are checked against the opening values and the redraw
 * count.
 */
#include "CalculatorFixture.h"
#include "ModalScript.h"
#include "ScrollCodes.h"
#include "Template130Ids.h"
#include "Template131Ids.h"
#include "Template132Ids.h"

#include <QApplication>
#include <QTest>

namespace {
// The choice dialogs' controls, by id.
constexpr int kCancel = 2;

void Press(CDialog& dialog, int id) {
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Unlike Press, this sends Return to whichever control has the focus and leaves the choice of
// button to the dialog.
void Enter(CDialog& dialog) {
    QTest::keyClick(dialog.GetFocus(), Qt::Key_Return);
}

// The calculator with a choice dialog run over it by a script.
class CalculatorChoicesTest : public CalculatorTest {
protected:
    // Clicks button id of the calculator and lets script work the dialog it opens.
    void Choose(int id, std::function<void(CDialog&)> script) {
        // The owner is captured before the script runs, so it is recorded even if the script
        // fails.
        WhenModalOpens(dialog.get(), [this, script = std::move(script)](CDialog& opened) {
            owner = opened.parentWidget();
            script(opened);
        });
        Click(id);
        // owner stays null when no dialog opened, so this check fails as well.
        EXPECT_EQ(owner, dialog.get());
        // The calculator has the keyboard again.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog.get(); }));
    }
    QWidget* owner = nullptr;
};

TEST_F(CalculatorChoicesTest, AStandardScreenSetsOnlyTheScreenAndRedraws) {
    Open();
    Choose(IDC_SCREEN_SIZES, [](CDialog& sizes) { Press(sizes, IDC_SCREEN_1200X400); });
    // Only the screen fields change; focal length, distance and image width keep their opening
    // values 90.0, 7.00 and 270.
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("1190"));
    EXPECT_EQ(Text(IDC_SCREEN_HEIGHT), QStringLiteral("390"));
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("90.0"));
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.00"));
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("270"));
    // The last redraw after the choice is forced.
    EXPECT_EQ(dialog->redraws.back(), true);
}

TEST_F(CalculatorChoicesTest, AnUprightMountSetsTheSlideAndTheImageWidthFollows) {
    Open();
    Choose(IDC_SLIDE_MOUNTS, [](CDialog& mounts) {
        // With Portrait pressed first, the mount comes out upright: its width of 54.0 is less than
        // its height of 67.5.
        Press(mounts, IDC_PORTRAIT);
        Press(mounts, IDC_6X7_WESS_067);
    });
    EXPECT_EQ(Text(IDC_SLIDE_WIDTH), QStringLiteral("54.0"));
    EXPECT_EQ(Text(IDC_SLIDE_HEIGHT), QStringLiteral("67.5"));
    // 7 m * 54.0 mm / 90 mm
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("420"));
    EXPECT_EQ(dialog->redraws.back(), true);
}

TEST_F(CalculatorChoicesTest, CancelledChoicesChangeNothing) {
    Open();
    // The screen width field commits as the focus leaves it.
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_SCREEN_SIZES));
    // The redraws are counted after the focus has moved, so any commit that the move caused is not
    // charged to the cancelled choices.
    const std::size_t redraws = dialog->redraws.size();
    // Return in the sizes dialog without picking a size must leave the screen at 300.
    Choose(IDC_SCREEN_SIZES, [](CDialog& sizes) { Enter(sizes); });
    Choose(IDC_SLIDE_MOUNTS, [](CDialog& mounts) {
        Press(mounts, IDC_PORTRAIT);
        // Portrait is pressed and the dialog is then cancelled, so the slide keeps 34.8.
        Press(mounts, kCancel);
    });
    Choose(IDC_OPTIONS, [](CDialog& options) {
        Press(options, IDC_STANDARD_93MM);
        // Escape ends the options dialog after 93 mm was ticked, so the lens slots stay at their
        // defaults.
        QTest::keyClick(options.GetFocus(), Qt::Key_Escape);
    });
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("300"));
    EXPECT_EQ(Text(IDC_SLIDE_WIDTH), QStringLiteral("34.8"));
    EXPECT_EQ(dialog->State().lensRaster.lenses, LensRaster::defaultSlots);
    // None of the three cancelled choices redraws.
    EXPECT_EQ(dialog->redraws.size(), redraws);
}

TEST_F(CalculatorChoicesTest, Ticking93mmPutsItOnTheFocalSlidersWay) {
    Open();
    Choose(IDC_OPTIONS, [](CDialog& options) {
        Press(options, IDC_STANDARD_93MM);
        Enter(options);
    });
    // With 93 mm ticked, one line step to the right from 90.0 must land on 93.0.
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_FOCAL_SLIDER));
    Key(Qt::Key_Right); // TB_LINEDOWN from 90.0 mm
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("93.0"));
}

TEST_F(CalculatorChoicesTest, ALoweredFocalMaximumLeavesTheFocalLengthUntilTheNextCommit) {
    Open();
    Type(IDC_FOCAL_LENGTH, "200");
    Key(Qt::Key_Return);
    // 200 is accepted while the focal maximum is still above it.
    ASSERT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("200.0"));
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_OPTIONS));
    const std::size_t redraws = dialog->redraws.size();
    Choose(IDC_OPTIONS, [](CDialog& options) {
        options.GotoDlgCtrl(options.GetDlgItem(IDC_MAX_FOCAL_LENGTH));
        QTest::keyClicks(options.GetFocus(), "150");
        Enter(options);
    });
    // The maximum typed as 150 is held as 1500, ten times the typed value.
    EXPECT_EQ(dialog->State().focalMax, 1500);
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("200.0"));
    // The slider is already limited to the new maximum of 150 while the field still shows 200.0.
    EXPECT_EQ(Position(IDC_FOCAL_SLIDER), 150);
    // Changing the maximum draws nothing.
    EXPECT_EQ(dialog->redraws.size(), redraws);
    // The next commit clamps.
    Type(IDC_FOCAL_LENGTH, "200");
    Key(Qt::Key_Return);
    // Entering 200 again is now clamped to the maximum of 150.
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("150.0"));
}
} // namespace
