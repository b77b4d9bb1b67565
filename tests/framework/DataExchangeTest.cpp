/*
 * Drives a TestDialog's UpdateData in both directions and checks what reaches the members, the
 * controls and the user. Each test gets a freshly created, active dialog and a MessageBoxRecorder
 * whose shown list collects the boxes a failed read raises. Tests clear that list and the dialog's
 * log just before the step they check, so only that step's effects are counted. Reading parses the
 * number edit by the integer rule, and a failure stops the exchange at that field. Writing pushes
 * members into the controls, and a radio value outside the group presses no button.
 */
#include "TestDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <climits>
#include <gtest/gtest.h>

namespace {
class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        dialog.Create();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    TestDialog dialog;
    // Collects in shown each message box the exchange asks for, with its text, caption and icon,
    // so tests can count failed reads.
    MessageBoxRecorder boxes;
};

TEST_F(DataExchangeTest, ReadsIntegersByTheFieldRuleAndReportsFailures) {
    struct Case {
        const char* typed;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {
        {"12", true, 12},
        {"  -7 ", true, -7},
        {"", false, 5},
        {"abc", false, 5},
        {"12a", false, 5},
        {"99999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN},
        {"0", true, 0},
        {" 0", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset before every case so that a failed read shows up as the untouched 5. Out-of-range
        // text such as 99999999999 does not fail: it clamps to INT_MAX.
        dialog.number = 5;
        boxes.shown.clear();
        dialog.Edit(kNumber)->setText(c.typed);
        EXPECT_EQ(dialog.UpdateData(true), c.ok);
        EXPECT_EQ(dialog.number, c.value);
        // Exactly one box for each failed read and none for a success.
        EXPECT_EQ(boxes.shown.size(), c.ok ? 0u : 1u);
    }
}

TEST_F(DataExchangeTest, AFailedReadTellsTheUserSelectsTheFieldAndStopsThere) {
    dialog.text = "oud";
    dialog.second = 3;
    dialog.Edit(kText)->setText("nieuw");
    dialog.Edit(kSecond)->setText("8");
    dialog.Edit(kNumber)->setText("1x");
    // Focus starts on another edit, so the focus check below proves that the failure moved it to
    // the bad field.
    dialog.GotoDlgCtrl(dialog.Edit(kSecond));
    dialog.log.clear();

    EXPECT_FALSE(dialog.UpdateData(true));

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Tik een geheel getal in."));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("framework_tests"));
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxIcon::Exclamation);
    EXPECT_EQ(dialog.GetFocus(), dialog.Edit(kNumber));
    EXPECT_EQ(dialog.Edit(kNumber)->selectedText(), QStringLiteral("1x"));
    // The items after the failing one keep their values.
    EXPECT_EQ(dialog.text, "oud");
    EXPECT_EQ(dialog.second, 3);
    // The focus change of the failure notifies nobody.
    EXPECT_TRUE(dialog.log.empty());
}

TEST_F(DataExchangeTest, WritingShowsMembersAndRadioValuesOutsideTheGroupPressNone) {
    dialog.number = -42;
    dialog.text = "1,5";
    dialog.radio = 1;
    dialog.check = 1;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.Edit(kNumber)->text(), QStringLiteral("-42"));
    EXPECT_EQ(dialog.Edit(kText)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kFirstRadio + 1), 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), 1);

    // -1 and 3 lie just outside the three-button group and 7 lies further out. None of them may
    // press a button, and reading an unpressed group back gives -1 even though the member was
    // reset to 0.
    for (std::int32_t outside : {-1, 3, 7}) {
        SCOPED_TRACE(outside);
        dialog.radio = outside;
        dialog.UpdateData(false);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dialog.IsDlgButtonChecked(kFirstRadio + i), 0);
        }
        dialog.radio = 0;
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.radio, -1);
    }

    dialog.check = 5; // outside 0..2 is written as 0
    dialog.UpdateData(false);
    // Writing also stores the clamped 0 back into the member, not only into the box.
    EXPECT_EQ(dialog.check, 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), 0);
}

TEST_F(DataExchangeTest, ARadioButtonPressesItselfInAndStaysInWhenClickedAgain) {
    auto* second = dialog.GetDlgItemAs<QAbstractButton>(kFirstRadio + 1);
    auto* third = dialog.GetDlgItemAs<QAbstractButton>(kFirstRadio + 2);
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::mouseClick(third, Qt::LeftButton);
    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(third->isChecked());
    EXPECT_EQ(dialog.GetFocus(), third);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.radio, 2);
    // The first entry is the number edit losing focus to the first click. The second click on the
    // already pressed button is still reported.
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{"kill 10", "click 21", "click 22", "click 22"}));
}

TEST_F(DataExchangeTest, TheRealMessageBoxIsModalOwnedAndCaptioned) {
    // An empty hook lets the real QMessageBox appear in place of the recorder.
    SetMessageBoxHook({});
    QString seenText;
    QString seenCaption;
    QWidget* seenOwner = nullptr;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // Answers whatever modal window is up, so a missing or unexpected box fails the test
    // instead of leaving the exchange waiting.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seenText = box->text();
            seenCaption = box->windowTitle();
            seenOwner = box->parentWidget();
            seenIcon = box->icon();
        }
        if (modal) {
            modal->close();
        }
    });
    // Polls every 10 ms, so the box is answered soon after the failed read starts waiting on it.
    answer.start(10);
    dialog.Edit(kNumber)->clear();
    EXPECT_FALSE(dialog.UpdateData(true));
    answer.stop();
    // The framework's Exclamation icon appears as QMessageBox::Warning.
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_EQ(seenText, QStringLiteral("Tik een geheel getal in."));
    EXPECT_EQ(seenCaption, QStringLiteral("framework_tests"));
    // The dialog is the box's parent.
    EXPECT_EQ(seenOwner, &dialog);
}
} // namespace
