/*
 * Sends key, click, wheel, close and context-menu events to a created TestDialog. It checks the
 * entries the dialog's log records, the OK count, the result code, and where focus and popups end
 * up. Log entries name the notification (kill, click, wheel, syscommand, destroy) followed by its
 * numbers, so each expectation fixes both which notifications fire and their order. Modal tests
 * arm a 5-second done(-99) timer, so a loop that never ends fails instead of hanging. The Wheel
 * helper sends an angle delta at a control's middle with no pixel delta.
 */
#include "MessageMap.h"
#include "SystemMenu.h"
#include "TestDialog.h"
#include "Trackbar.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
class DialogEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        dialog.Create();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Builds a wheel event with only an angle delta, as a mouse notch gives; 120 is one notch.
    void Wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    TestDialog dialog;
};

TEST_F(DialogEventsTest, TheFirstTabStopHasTheFocusAndTabReportsTheFocusLoss) {
    // The first tab stop holds focus on creation, and leaving it with Tab logs its focus loss as
    // kill 10.
    EXPECT_EQ(dialog.GetFocus(), dialog.Edit(kNumber));
    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_Tab);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill 10"}));
    EXPECT_EQ(dialog.GetFocus(), dialog.Edit(kText));
}

TEST_F(DialogEventsTest, EnterSendsOkAndEscapeEndsTheDialogWithCancel) {
    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_Return);
    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_Enter);
    // Return and Enter each count as one OK, and OK here leaves the dialog open.
    EXPECT_EQ(dialog.okCount, 2);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Result(), IDCANCEL);
    // The edited field reports its focus loss before the window goes.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill 10", "destroy"}));
}

TEST_F(DialogEventsTest, EnterOnAFocusedPushButtonPressesThatButton) {
    auto* button = dialog.GetDlgItemAs<QPushButton>(kButton);
    dialog.GotoDlgCtrl(button);
    dialog.log.clear();
    // With a push button focused, Enter clicks that button (click 60) instead of sending OK.
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"click 60"}));
    EXPECT_EQ(dialog.okCount, 0);
}

TEST(DialogDefaultButton, EnterElsewhereSendsTheDefaultButtonsId) {
    TestApp();
    // This template marks the button that logs click 61 as the default, so Enter from an edit
    // presses it and OK is never sent.
    TestDialog dialog(TestTemplateWithDefault());
    dialog.Create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_Return);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"click 61"}));
    EXPECT_EQ(dialog.okCount, 0);
}

TEST_F(DialogEventsTest, TheCloseBoxSendsCancel) {
    // Closing through the window arrives first as an SC_CLOSE system command and ends with Cancel
    // and destroy.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Result(), IDCANCEL);
    EXPECT_EQ(dialog.log.back(), "destroy");
    EXPECT_EQ(dialog.log.front(), "syscommand " + std::to_string(SC_CLOSE));
}

TEST_F(DialogEventsTest, DoModalRunsUntilEscapeAndAnswersCancel) {
    TestDialog modal;
    // A zero delay runs only once DoModal's loop is spinning, so the Escape reaches a shown
    // dialog.
    QTimer::singleShot(0, &modal,
                       [&modal] { QTest::keyClick(modal.Edit(kNumber), Qt::Key_Escape); });
    // Guards the test against a loop that does not end.
    QTimer::singleShot(5000, &modal, [&modal] { modal.done(-99); });
    // A result of -99 would mean the guard, not the Escape, ended the loop.
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_EQ(modal.log.back(), "destroy");
}

TEST_F(DialogEventsTest, AModalDialogHandsTheKeyboardBackToItsOwner) {
    // Owned by dialog, so when it ends the keyboard must go back to that owner.
    CDialog modal(TestTemplate(), &dialog);
    QTimer::singleShot(0, &modal, [&modal] {
        // Waits inside the modal loop until the modal is active, so the Escape goes to it.
        EXPECT_TRUE(QTest::qWaitFor([&modal] { return QApplication::activeWindow() == &modal; }));
        QTest::keyClick(&modal, Qt::Key_Escape);
    });
    QTimer::singleShot(5000, &modal, [&modal] { modal.done(-99); });
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; }));
}

TEST_F(DialogEventsTest, AWheelTurnOverAnyControlIsOneWheelMessageToTheDialog) {
    auto* bar = dialog.GetDlgItemAs<Trackbar>(kBar);
    bar->SetPos(50);
    Wheel(bar, QPoint(0, 120));
    Wheel(dialog.Edit(kText), QPoint(0, -240), Qt::ControlModifier);
    Wheel(&dialog, QPoint(0, 30), Qt::ShiftModifier);
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{"wheel 120 0", "wheel -240 " + std::to_string(MK_CONTROL),
                                        "wheel 30 " + std::to_string(MK_SHIFT)}));
    // The dialog takes each turn as one wheel entry of delta and MK_ flags. The trackbar under the
    // cursor does not move from 50.
    EXPECT_EQ(bar->GetPos(), 50);
}

TEST_F(DialogEventsTest, HorizontalAndPixelOnlyScrollingIsNoWheelMessage) {
    auto* bar = dialog.GetDlgItemAs<Trackbar>(kBar);
    bar->SetPos(50);
    // Neither a horizontal angle delta nor the pixel-only delta below, whose angle delta is zero,
    // produces a wheel entry.
    Wheel(bar, QPoint(120, 0));
    const QPointF at(5, 5);
    QWheelEvent pixels(at, bar->mapToGlobal(at), QPoint(0, 12), QPoint(), Qt::NoButton, {},
                       Qt::ScrollUpdate, false);
    QApplication::sendEvent(bar, &pixels);
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(bar->GetPos(), 50);
}

TEST_F(DialogEventsTest, TheWindowMenuOffersTheStandardItemsThenTheAppendedOnes) {
    SystemMenu* menu = dialog.GetSystemMenu();
    ASSERT_NE(menu, nullptr);
    // Appends a separator and an item with command id 16 after the standard items.
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, 16, QStringLiteral("Inf&ormatie over Vistamat..."));
    QStringList texts;
    for (QAction* action : menu->Menu().actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(texts, (QStringList{"Mi&nimaliseren", "-", "&Sluiten\tAlt+F4", "-",
                                  "Inf&ormatie over Vistamat..."}));
    // Triggering the appended item sends syscommand 16 and leaves the dialog open.
    menu->Menu().actions().back()->trigger();
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"syscommand 16"}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogEventsTest, ARightClickOutsideTheControlsOpensTheWindowMenu) {
    QWidget* popup = nullptr;
    bool looked = false;
    // Runs once events are processed, either inside the menu's own loop or in qWaitFor below.
    // Closing the popup lets either one finish.
    QTimer::singleShot(0, [&] {
        popup = QApplication::activePopupWidget();
        looked = true;
        if (popup) {
            popup->close();
        }
    });
    // Three pixels in from the bottom-right corner, a spot that no control covers.
    const QPoint outside(dialog.width() - 3, dialog.height() - 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, outside, dialog.mapToGlobal(outside));
    QApplication::sendEvent(&dialog, &event);
    ASSERT_TRUE(QTest::qWaitFor([&looked] { return looked; }));
    EXPECT_EQ(popup, &dialog.GetSystemMenu()->Menu());
    EXPECT_TRUE(event.isAccepted());
}

TEST_F(DialogEventsTest, ShiftF10OpensTheFocusedEditsMenuElseTheWindowMenuAndEscapeClosesOnlyIt) {
    const struct {
        int id;
        bool editMenu; // the edit's own menu, else the window menu
    } cases[] = {
        {kNumber, true}, {kText, true},  {kFirstRadio + 1, false}, {kCheck, false},
        {kBar, false},   {kSpin, false}, {kButton, false},
    };
    QLineEdit reference;
    // The item count of a plain QLineEdit's standard menu tells an edit's own menu apart from the
    // window menu.
    const int editItems = static_cast<int>(reference.createStandardContextMenu()->actions().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* control = dialog.GetDlgItem(c.id);
        // Focus is set directly and the log is cleared after it, so only the key's effects are
        // seen.
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(dialog.GetFocus(), control);
        dialog.log.clear();

        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        if (c.editMenu) {
            EXPECT_NE(menu, &dialog.GetSystemMenu()->Menu());
            EXPECT_EQ(menu->actions().size(), editItems);
        } else {
            EXPECT_EQ(menu, &dialog.GetSystemMenu()->Menu());
        }
        // Beside the control (the edit's text cursor, else the control's middle).
        const QRect around = QRect(control->mapToGlobal(QPoint()), control->size());
        EXPECT_TRUE(around.contains(menu->pos())) << menu->pos().x() << "," << menu->pos().y();

        // The menu must consume this Escape; if it reached the dialog, the dialog would end with
        // Cancel.
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(dialog.isVisible()) << "the Escape for the menu closed the dialog";
        EXPECT_TRUE(dialog.log.empty());
    }
    // Without Shift, F10 opens no menu.
    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 alone opens no menu";
}

TEST_F(DialogEventsTest, F1DoesNothing) {
    QTest::keyClick(dialog.Edit(kNumber), Qt::Key_F1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(dialog.GetFocus(), dialog.Edit(kNumber));
}

// The key state follows the keyboard while a key is held, not the event being handled;
// a replaced source answers instead until the previous one is put back.
TEST_F(DialogEventsTest, KeyStateFollowsTheHeldKeysAndCanBeReplaced) {
    QTest::keyPress(dialog.Edit(kNumber), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(AsyncKeyModifiers(), Qt::ShiftModifier);
    QTest::keyRelease(dialog.Edit(kNumber), Qt::Key_Shift);
    EXPECT_EQ(AsyncKeyModifiers(), Qt::NoModifier);

    const KeyStateSource previous = SetKeyStateSource([] { return Qt::ControlModifier; });
    QTest::keyPress(dialog.Edit(kNumber), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(AsyncKeyModifiers(), Qt::ControlModifier);
    // Restoring returns the replaced source, which still answers Control. After that, the Shift
    // still held shows again.
    EXPECT_EQ(SetKeyStateSource(previous)(), Qt::ControlModifier);
    EXPECT_EQ(AsyncKeyModifiers(), Qt::ShiftModifier);
    // Releases Shift so that no held key leaks into later tests.
    QTest::keyRelease(dialog.Edit(kNumber), Qt::Key_Shift);
}
} // namespace
