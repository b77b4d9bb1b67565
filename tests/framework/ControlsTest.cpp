/*
 * Drives the controls of TestDialog with synthetic keys and mouse events, then checks the lines
 * the dialog records in log, the focus and the controls' state. Each test gets a fresh dialog from
 * the fixture. The fixture waits until the dialog is active and gives the trackbar the range 25 to
 * 300, line size 1 and page size 5, from which every expected position below is worked. Most tests
 * clear log just before the action they check, so setup calls stay out of it.
 */
#include "ScrollCodes.h"
#include "TestDialog.h"
#include "Trackbar.h"
#include "UpDownControl.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        dialog.Create();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        bar = dialog.GetDlgItemAs<Trackbar>(kBar);
        spin = dialog.GetDlgItemAs<UpDownControl>(kSpin);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(spin, nullptr);
        bar->SetRangeMin(25);
        bar->SetRangeMax(300);
        bar->SetLineSize(1);
        bar->SetPageSize(5);
    }
    std::string Scroll(int code, int position) {
        return "scroll " + std::to_string(code) + " " + std::to_string(position);
    }
    // Rebuilds the slider's style option from the bar's current range and value and asks the style
    // where the handle lies, so a test can press on the thumb or in the channel beside it; call it
    // after SetPos.
    QRect Thumb() const {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->value();
        option.sliderValue = bar->value();
        return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                            bar);
    }
    TestDialog dialog;
    Trackbar* bar = nullptr;
    UpDownControl* spin = nullptr;
};

TEST_F(ControlsTest, TrackbarKeysReportTheClassicCodesWithTheMovedPosition) {
    struct Case {
        Qt::Key key;
        int code;
        int position;
    };
    // From 90, arrows move one line to 89 or 91, page keys move five to 85 or 95, and Home and End
    // go to the range ends; Left and Up both report TB_LINEUP.
    const Case cases[] = {
        {Qt::Key_Left, TB_LINEUP, 89},    {Qt::Key_Up, TB_LINEUP, 89},
        {Qt::Key_Right, TB_LINEDOWN, 91}, {Qt::Key_Down, TB_LINEDOWN, 91},
        {Qt::Key_PageUp, TB_PAGEUP, 85},  {Qt::Key_PageDown, TB_PAGEDOWN, 95},
        {Qt::Key_Home, TB_TOP, 25},       {Qt::Key_End, TB_BOTTOM, 300},
    };
    bar->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Reset to 90 and clear before each key, so each case sees exactly one code and its
        // TB_ENDSCROLL.
        bar->SetPos(90);
        dialog.log.clear();
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{Scroll(c.code, c.position),
                                                        Scroll(TB_ENDSCROLL, c.position)}));
    }
}

TEST_F(ControlsTest, TrackbarAtItsEndOnlyEndsTheScroll) {
    bar->setFocus();
    // Cleared before SetPos, so the log also shows that SetPos reports nothing. At 300 neither End
    // nor Right moves the bar, yet each key still ends a scroll.
    dialog.log.clear();
    bar->SetPos(300);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{Scroll(TB_ENDSCROLL, 300), Scroll(TB_ENDSCROLL, 300)}));
}

TEST_F(ControlsTest, TrackbarShowsAPositionOutsideItsRangeAtTheNearerEnd) {
    // Out-of-range positions are clamped: 1000 shows as 300 and -4 as 25.
    bar->SetPos(1000);
    EXPECT_EQ(bar->GetPos(), 300);
    bar->SetPos(-4);
    EXPECT_EQ(bar->GetPos(), 25);
    EXPECT_TRUE(dialog.log.empty());
}

TEST_F(ControlsTest, APressInTheChannelPagesTowardThePointer) {
    bar->SetPos(100);
    const QRect thumb = Thumb();
    // Three pixels from the right edge, at the thumb's height, lies in the channel right of the
    // thumb at 100, so the press pages down to 105; x = 2 lies left of it and pages back to 100.
    const QPoint right(bar->width() - 3, thumb.center().y());
    QTest::mousePress(bar, Qt::LeftButton, {}, right);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, right);
    const QPoint left(2, thumb.center().y());
    QTest::mousePress(bar, Qt::LeftButton, {}, left);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, left);
    // Only the first press logs "kill 10", before its scroll codes; afterwards the focus is on the
    // bar.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{
                              "kill 10", Scroll(TB_PAGEDOWN, 105), Scroll(TB_ENDSCROLL, 105),
                              Scroll(TB_PAGEUP, 100), Scroll(TB_ENDSCROLL, 100)}));
    EXPECT_EQ(dialog.GetFocus(), bar);
}

TEST_F(ControlsTest, DraggingTheThumbTracksAndEndsWithTheFinalPosition) {
    bar->SetPos(25);
    const QRect thumb = Thumb();
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    // Built by hand so the move event carries the held left button in its buttons; this one move
    // gives one TB_THUMBTRACK.
    QMouseEvent move(QEvent::MouseMove, QPointF(bar->width() / 2, thumb.center().y()),
                     bar->mapToGlobal(QPointF(bar->width() / 2, thumb.center().y())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    const int middle = bar->GetPos();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, thumb.center().y()));
    // Halfway through the range 25 to 300 is about 162; the wide bounds allow for the thumb's
    // width and the style's margins.
    EXPECT_GT(middle, 100);
    EXPECT_LT(middle, 230);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill 10", Scroll(TB_THUMBTRACK, middle),
                                                    Scroll(TB_THUMBPOSITION, middle),
                                                    Scroll(TB_ENDSCROLL, middle)}));
}

TEST_F(ControlsTest, UpDownArrowsReportSignedStepsWithoutTakingTheFocus) {
    dialog.GotoDlgCtrl(dialog.Edit(kText));
    dialog.log.clear();
    const auto arrows = spin->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* arrow : arrows) {
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    // The expected signs follow the first arrow's type rather than the order findChildren returns:
    // the up arrow reports 1, the down arrow -1.
    const bool upFirst = arrows[0]->arrowType() == Qt::UpArrow;
    EXPECT_EQ(dialog.log, (std::vector<std::string>{upFirst ? "spin 1" : "spin -1",
                                                    upFirst ? "spin -1" : "spin 1"}));
    // Clicking the arrows leaves the focus on the text field it was moved to.
    EXPECT_EQ(dialog.GetFocus(), dialog.Edit(kText));
}

TEST_F(ControlsTest, UpDownStepsWithArrowKeys) {
    spin->setFocus();
    dialog.log.clear();
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{"spin 1", "spin 1", "spin -1", "spin -1", "spin -1"}));
}

TEST_F(ControlsTest, NumberFieldsRefuseTypedNonDigitsButNotPastedText) {
    QTest::keyClicks(dialog.Edit(kNumber), "1a-2,3");
    // Typing drops every character but digits, minus and comma included, while insert(), as a
    // paste would, puts "x" in; the field kText takes any typed character.
    EXPECT_EQ(dialog.Edit(kNumber)->text(), QStringLiteral("123"));
    dialog.Edit(kNumber)->insert(QStringLiteral("x"));
    EXPECT_EQ(dialog.Edit(kNumber)->text(), QStringLiteral("123x"));
    QTest::keyClicks(dialog.Edit(kText), "1,5a");
    EXPECT_EQ(dialog.Edit(kText)->text(), QStringLiteral("1,5a"));
}

TEST_F(ControlsTest, ControlsAreNamedByIdAndTabFollowsTheTemplate) {
    EXPECT_EQ(dialog.Edit(kNumber)->objectName(), QStringLiteral("10"));
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("40")), bar);
    dialog.GotoDlgCtrl(dialog.Edit(kNumber));
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        order.push_back(dialog.GetDlgCtrlID(dialog.GetFocus()));
        QTest::keyClick(dialog.GetFocus(), Qt::Key_Tab);
    }
    // Radio buttons without a tab stop, labels and the up-down control are skipped.
    EXPECT_EQ(order, (std::vector<int>{kNumber, kText, kSecond, kCheck, kBar, kButton}));
    // The sixth Tab goes round from kButton back to kNumber.
    EXPECT_EQ(dialog.GetDlgCtrlID(dialog.GetFocus()), kNumber);
}

// The push-like radio group: kFirstRadio, kFirstRadio + 1, kFirstRadio + 2.
QAbstractButton* Radio(const TestDialog& dialog, int index) {
    return dialog.GetDlgItemAs<QAbstractButton>(kFirstRadio + index);
}

TEST_F(ControlsTest, ArrowKeysInARadioGroupPressTheNextOrPreviousButtonRoundTheEnds) {
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int disabled; // index of a disabled button, or -1
        int to;       // the pressed and focused button afterwards
        std::vector<std::string> log;
    } cases[] = {
        {"Right", 0, Qt::Key_Right, {}, -1, 1, {"click 21"}},
        {"Down", 1, Qt::Key_Down, {}, -1, 2, {"click 22"}},
        {"Down at the end goes round", 2, Qt::Key_Down, {}, -1, 0, {"click 20"}},
        {"Left at the start goes round", 0, Qt::Key_Left, {}, -1, 2, {"click 22"}},
        {"Up", 2, Qt::Key_Up, {}, -1, 1, {"click 21"}},
        {"keypad arrow", 0, Qt::Key_Right, Qt::KeypadModifier, -1, 1, {"click 21"}},
        {"a disabled button is passed over", 0, Qt::Key_Right, {}, 1, 2, {"click 22"}},
        {"Ctrl+arrow presses nothing", 0, Qt::Key_Right, Qt::ControlModifier, -1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) {
            // Every button is enabled again except the case's disabled one, because an earlier
            // case may have disabled another.
            Radio(dialog, i)->setEnabled(i != c.disabled);
        }
        // The click makes c.from the pressed button before it gets the focus; the log is cleared
        // afterwards, so only the key's own click remains.
        Radio(dialog, c.from)->click();
        Radio(dialog, c.from)->setFocus(Qt::OtherFocusReason);
        dialog.log.clear();
        // A keypad arrow acts as a plain arrow, Ctrl with an arrow presses nothing, and a disabled
        // button is skipped on the way.
        QTest::keyClick(Radio(dialog, c.from), c.key, c.modifiers);
        EXPECT_EQ(dialog.log, c.log);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Radio(dialog, i)->isChecked(), i == c.to) << "button " << i;
        }
        EXPECT_EQ(dialog.GetFocus(), Radio(dialog, c.to));
    }
}

TEST_F(ControlsTest, ThePressedPushLikeRadioIsFilledWithTheSelectionColourAndBold) {
    Radio(dialog, 1)->click();
    const QPalette& shown = dialog.palette();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QAbstractButton* button = Radio(dialog, i);
        const bool pressed = i == 1;
        EXPECT_EQ(button->font().bold(), pressed);
        EXPECT_EQ(button->font().family(), dialog.font().family());
        // Only the pressed button takes the dialog palette's Highlight and HighlightedText for
        // Button and ButtonText; the others keep the dialog's own colours.
        EXPECT_EQ(button->palette().color(QPalette::Button),
                  shown.color(pressed ? QPalette::Highlight : QPalette::Button));
        EXPECT_EQ(button->palette().color(QPalette::ButtonText),
                  shown.color(pressed ? QPalette::HighlightedText : QPalette::ButtonText));
    }
    // Drawn: the middle of the pressed button is far nearer the selection colour than the
    // middle of one let out.
    auto middle = [](QWidget* button) {
        // Samples the pixel in the middle column, two pixels from the top, of the grabbed button.
        const QImage image = button->grab().toImage();
        return image.pixelColor(image.width() / 2, 2);
    };
    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    const QColor selection = shown.color(QPalette::Highlight);
    // The pressed button's colour must lie more than three times closer to the selection colour,
    // by summed channel differences, than the released button's colour does.
    EXPECT_LT(distance(middle(Radio(dialog, 1)), selection) * 3,
              distance(middle(Radio(dialog, 0)), selection));
    // Pressing another button gives the released one back its normal weight and colours.
    Radio(dialog, 2)->click();
    EXPECT_FALSE(Radio(dialog, 1)->font().bold());
    EXPECT_EQ(Radio(dialog, 1)->palette().color(QPalette::Button), shown.color(QPalette::Button));
}

TEST_F(ControlsTest, APushLikeRadioIsACheckableRadioButtonToAssistiveTechnology) {
    Radio(dialog, 0)->setAccessibleName(QStringLiteral("Keuze Een"));
    Radio(dialog, 2)->click();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(Radio(dialog, i));
        ASSERT_NE(access, nullptr);
        // All three report the radio button role and are checkable; only the clicked third one is
        // checked.
        EXPECT_EQ(access->role(), QAccessible::RadioButton);
        EXPECT_TRUE(access->state().checkable);
        EXPECT_EQ(access->state().checked, i == 2);
    }
    auto name = [this](int i) {
        return QAccessible::queryAccessibleInterface(Radio(dialog, i))->text(QAccessible::Name);
    };
    EXPECT_EQ(name(0), QStringLiteral("Keuze Een"));
    EXPECT_EQ(name(1), QStringLiteral("Twee")) << "without a name of its own: its text";

    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(Radio(dialog, 0))->actionInterface();
    ASSERT_NE(actions, nullptr);
    dialog.log.clear();
    // The accessible press action clicks the button: it logs "click 20" and leaves the first
    // button checked.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"click 20"}));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Radio(dialog, 0))->state().checked);
}
} // namespace
