/*
 * Tests the slide-mount dialog and the ChooseSlideMount wrapper. Each mount button carries a
 * window size in tenths of a millimetre, stored landscape, and the portrait box swaps width and
 * height before the choice is handed back. Space on the box only toggles it, while Enter on the
 * box reaches the default button, "Annuleren". Through the wrapper, the box starts unchecked on
 * every call, and a cancel after toggling returns nothing.
 */
#include "CSlideMountDlg.h"
#include "ChoiceCodes.h"
#include "ChoiceDialogs.h"
#include "DialogTestSupport.h"
#include "Template131Ids.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

TEST(SlideMountDialog, TheButtonIdDecidesTheWindowAndTheBoxTurnsItUpright) {
    struct Case {
        int id;
        const char* label;
        std::int32_t width; // landscape, tenths of a millimetre
        std::int32_t height;
    };
    // Several labels repeat, such as "Wess 001" and "Wess 002", so the id alone decides the size.
    const Case cases[] = {
        {IDC_24X36_WESS_002, "  Wess 002 *", 348, 234}, // the standard format
        {IDC_6X7_WESS_067, "Wess 067", 675, 540},
        {IDC_6X7_WESS_702, "Wess 702", 675, 227},
        // The same model name on different films.
        {IDC_24X36_WESS_001, "Wess 001", 343, 228},
        {IDC_4X4_WESS_001, "Wess 001", 373, 373},
        {IDC_6X6_WESS_001, "Wess 001", 540, 540},
        {IDC_24X36_WESS_500, "Wess 500", 358, 244},
        {IDC_6X6_WESS_500, "Wess 500", 552, 552},
        {IDC_4X4_WESS_002, "Wess 002", 348, 348},
        {IDC_6X45_WESS_002, "Wess 002", 540, 401},
        // The other square mounts.
        {IDC_6X6_WESS_301, "Wess 301", 535, 535},
    };
    for (const Case& c : cases) {
        // Each mount is chosen twice, lying and upright, each time in a fresh dialog.
        for (const bool upright : {false, true}) {
            SCOPED_TRACE(std::to_string(c.id) + (upright ? " upright" : " lying"));
            CSlideMountDlg dialog;
            ASSERT_TRUE(OpenForTest(dialog));
            EXPECT_EQ(dialog.GetDlgItemAs<QAbstractButton>(c.id)->text(),
                      QString::fromUtf8(c.label));
            // The box must start unchecked, so the lying run sees the landscape size.
            EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PORTRAIT), 0);
            if (upright) {
                ClickOn(dialog, IDC_PORTRAIT);
            }
            ClickOn(dialog, c.id);
            EXPECT_EQ(dialog.Result(), IDCHOSEN);
            // Upright swaps the pair; for example, Wess 002 on 24 x 36 gives 348 x 234 lying and
            // 234 x 348 upright.
            EXPECT_EQ(dialog.ChosenWidth(), upright ? c.height : c.width);
            EXPECT_EQ(dialog.ChosenHeight(), upright ? c.width : c.height);
        }
    }
}

TEST(SlideMountDialog, TheBoxTakesTheKeyboardAndOnlyToggles) {
    CSlideMountDlg dialog;
    ASSERT_TRUE(OpenForTest(dialog));
    auto* box = dialog.GetDlgItemAs<QCheckBox>(IDC_PORTRAIT);
    dialog.GotoDlgCtrl(box);
    // Three presses leave the box checked, and the dialog must still be open, since toggling
    // chooses nothing.
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(dialog.isVisible());
    // Enter on the box presses the default button, "Annuleren".
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(dialog.Result(), IDCANCEL);
    EXPECT_EQ(dialog.ChosenWidth(), 0);
}

using ChooseSlideMountTest = OwnerWindowTest;

TEST_F(ChooseSlideMountTest, AChosenMountComesBackAndTheBoxStartsUncheckedEveryTime) {
    // The flag starts true, so the later false result proves the callback ran and found the box
    // unchecked.
    bool boxWasChecked = true;
    WhenModalOpens(owner.get(), [&](CDialog& dialog) {
        boxWasChecked = dialog.IsDlgButtonChecked(IDC_PORTRAIT) != 0;
        ClickOn(dialog, IDC_PORTRAIT);
        ClickOn(dialog, IDC_24X36_WESS_002);
    });
    const auto upright = ChooseSlideMount(owner.get());
    ASSERT_TRUE(upright.has_value());
    EXPECT_FALSE(boxWasChecked);
    EXPECT_EQ(upright->widthTenthsMm, 234);
    EXPECT_EQ(upright->heightTenthsMm, 348);

    // This second call leaves the box alone, so an unchecked box here shows the first call's check
    // did not carry over.
    WhenModalOpens(owner.get(), [&](CDialog& dialog) {
        boxWasChecked = dialog.IsDlgButtonChecked(IDC_PORTRAIT) != 0;
        ClickOn(dialog, IDC_6X7_WESS_067);
    });
    const auto lying = ChooseSlideMount(owner.get());
    ASSERT_TRUE(lying.has_value());
    EXPECT_FALSE(boxWasChecked);
    EXPECT_EQ(lying->widthTenthsMm, 675);
    EXPECT_EQ(lying->heightTenthsMm, 540);
}

TEST_F(ChooseSlideMountTest, CancelAfterTogglingTheBoxHandsBackNothing) {
    const auto& ways = CancelWays();
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        WhenModalOpens(owner.get(), [&](CDialog& dialog) {
            // The box is checked first, so the test shows cancelling discards an upright choice
            // too.
            ClickOn(dialog, IDC_PORTRAIT);
            ways[i](dialog);
        });
        EXPECT_FALSE(ChooseSlideMount(owner.get()).has_value());
    }
}
} // namespace
