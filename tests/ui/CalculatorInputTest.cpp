#include "CalculatorFixture.h"
#include "ScrollCodes.h"
#include "UpDownControl.h"

#include <QAccessible>
#include <QTest>
#include <QToolButton>

namespace {
void ClickArrow(QWidget* spin, Qt::ArrowType arrow) {
    for (QToolButton* button : spin->findChildren<QToolButton*>()) {
        if (button->arrowType() == arrow) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
}

TEST_F(CalculatorTest, APlainBepalenClickMovesOnlyTheComputedRole) {
    Open();
    const QString before[] = {Text(IDC_FOCAL_LENGTH), Text(IDC_DISTANCE), Text(IDC_IMAGE_WIDTH)};
    Click(IDC_DETERMINE_FOCAL_LENGTH);
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), before[0]);
    EXPECT_EQ(Text(IDC_DISTANCE), before[1]);
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), before[2]);
    EXPECT_TRUE(Pressed(IDC_DETERMINE_FOCAL_LENGTH));
    EXPECT_FALSE(Pressed(IDC_DETERMINE_IMAGE_WIDTH));
    EXPECT_EQ(dialog->State().resultType, ResultFocalLength);
    // The screen width field lost the focus to the button unchanged, so it committed
    // nothing; the click itself draws nothing.
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{}));
}

TEST_F(CalculatorTest, ArrowKeysAmongTheBepalenButtonsPressTheNextOneLikeAPlainClick) {
    const struct {
        int from;
        Qt::Key key;
        int to;
        ResultType result;
    } cases[] = {
        {IDC_DETERMINE_FOCAL_LENGTH, Qt::Key_Down, IDC_DETERMINE_DISTANCE, ResultDistance},
        {IDC_DETERMINE_DISTANCE, Qt::Key_Right, IDC_DETERMINE_IMAGE_WIDTH, ResultImageWidth},
        {IDC_DETERMINE_IMAGE_WIDTH, Qt::Key_Down, IDC_DETERMINE_FOCAL_LENGTH, ResultFocalLength},
        {IDC_DETERMINE_FOCAL_LENGTH, Qt::Key_Up, IDC_DETERMINE_IMAGE_WIDTH, ResultImageWidth},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Click(c.from);
        const QString before[] = {Text(IDC_FOCAL_LENGTH), Text(IDC_DISTANCE),
                                  Text(IDC_IMAGE_WIDTH)};
        Key(c.key);
        EXPECT_EQ(FocusId(), c.to);
        EXPECT_TRUE(Pressed(c.to));
        EXPECT_FALSE(Pressed(c.from));
        EXPECT_EQ(dialog->State().resultType, c.result);
        // A plain click: the computed role moves, nothing is fitted.
        EXPECT_EQ(Text(IDC_FOCAL_LENGTH), before[0]);
        EXPECT_EQ(Text(IDC_DISTANCE), before[1]);
        EXPECT_EQ(Text(IDC_IMAGE_WIDTH), before[2]);
    }
}

TEST_F(CalculatorTest, ScreenReadersHearTheBepalenButtonsAsRadioButtonsNamedByTheirGroup) {
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {IDC_DETERMINE_FOCAL_LENGTH, "Brandpuntsafstand in mm Bepalen"},
        {IDC_DETERMINE_DISTANCE, "Projectie-afstand in m Bepalen"},
        {IDC_DETERMINE_IMAGE_WIDTH, "Beeldbreedte in cm Bepalen"},
    };
    Open();
    Click(IDC_DETERMINE_DISTANCE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* access =
            QAccessible::queryAccessibleInterface(dialog->GetDlgItem(c.id));
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::RadioButton);
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(access->state().checked, c.id == IDC_DETERMINE_DISTANCE);
    }
}

TEST_F(CalculatorTest, CtrlClickFitsTheImageToTheScreen) {
    Open();
    Hold(Qt::ControlModifier);
    Click(IDC_DETERMINE_FOCAL_LENGTH);
    // The slide (34.8 x 23.4) is narrower than the screen (3 x 2 m): the image fills the
    // screen's height, 2 m * 34.8 / 23.4 = 2.974 m wide (and half a centimetre); the focal
    // length follows: 7 m * 34.8 mm / 2.979 m.
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("297"));
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("81.8"));
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.00"));
    EXPECT_TRUE(Pressed(IDC_DETERMINE_FOCAL_LENGTH));
    EXPECT_EQ(dialog->redraws.back(), true);
}

TEST_F(CalculatorTest, CtrlClickOnImageWidthKeepsItComputedAndMovesTheDistance) {
    Open();
    Hold(Qt::ControlModifier);
    Click(IDC_DETERMINE_IMAGE_WIDTH);
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("297"));
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("90.0"));
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.71"));
    EXPECT_TRUE(Pressed(IDC_DETERMINE_IMAGE_WIDTH));
}

TEST_F(CalculatorTest, SliderKeysMoveTheirQuantity) {
    Open();
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_DISTANCE_SLIDER));
    dialog->redraws.clear();
    Key(Qt::Key_Right);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.05"));
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("6.55"));
    Key(Qt::Key_End);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("50.00"));
    EXPECT_EQ(Position(IDC_DISTANCE_SLIDER), 1000);
    // Every code, the closing TB_ENDSCROLL included, redraws unforced.
    EXPECT_EQ(dialog->redraws, std::vector<bool>(6, false));
}

TEST_F(CalculatorTest, TheWheelStepsTheFocusedScreenFieldByACentimetreWithinItsLimit) {
    store->SetText("Settings", "Screen Width", "2000");
    Open();
    Wheel(120);
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("2000"));
    Wheel(-120);
    Wheel(-360); // one message, one step
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("1998"));
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{true, true, true}));
}

TEST_F(CalculatorTest, AZeroWheelDeltaCountsAsAStepDown) {
    Open();
    dialog->OnMouseWheel(0, 0, {});
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("299"));
}

TEST_F(CalculatorTest, TheWheelAwayFromTheUserRaisesAFieldAndLowersASlider) {
    Open();
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_FOCAL_LENGTH));
    Wheel(120);
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("90.1"));
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_SLIDE_WIDTH));
    Wheel(120);
    EXPECT_EQ(Text(IDC_SLIDE_WIDTH), QStringLiteral("34.9"));
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_DISTANCE_SLIDER));
    Wheel(120);
    EXPECT_EQ(Position(IDC_DISTANCE_SLIDER), 139);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("6.95"));
}

TEST_F(CalculatorTest, ASpinStepFocusesItsFieldAndDrawsUnforced) {
    Open();
    dialog->redraws.clear();
    ClickArrow(dialog->GetDlgItem(IDC_IMAGE_WIDTH_SPIN), Qt::UpArrow);
    EXPECT_EQ(FocusId(), IDC_IMAGE_WIDTH);
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("271"));
    // The image width was computed; the step hands that role to the distance.
    EXPECT_TRUE(Pressed(IDC_DETERMINE_DISTANCE));
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.01"));
    // The screen field was left unchanged and committed nothing; the step draws unforced.
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{false}));
}

TEST_F(CalculatorTest, ASpinStepCommitsTheFieldBeingEditedAfterItsShift) {
    Open();
    Click(IDC_DETERMINE_FOCAL_LENGTH); // the focal length is computed
    Type(IDC_DISTANCE, "8");
    ClickArrow(dialog->GetDlgItem(IDC_FOCAL_SPIN), Qt::UpArrow);
    // The spin first gave the computed role to the distance; the distance field's commit
    // then passed it on to the image width, took 8 m in and solved; the step followed.
    EXPECT_EQ(FocusId(), IDC_FOCAL_LENGTH);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("8.00"));
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("90.1"));
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("308")); // 8 * 34.8 / 90.1
    EXPECT_TRUE(Pressed(IDC_DETERMINE_IMAGE_WIDTH));
}
} // namespace
