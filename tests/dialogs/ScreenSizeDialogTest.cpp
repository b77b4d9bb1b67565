/*
 * Tests the screen-size dialog and the ChooseScreenSize wrapper. Each size button's label names an
 * outer size in centimetres, and clicking it must close the dialog with IDCHOSEN and a chosen size
 * 10 cm smaller in both directions. Focus opens on the cancel button, so Enter right away cancels,
 * while tabbing onto a size button and then pressing Enter or Space chooses it. Every cancel path
 * must leave the chosen size at 0. Through the wrapper, the dialog is parented to the owner, the
 * owner takes no clicks while it is open, and a cancel comes back as an empty optional.
 */
#include "CScreenSizeDlg.h"
#include "ChoiceCodes.h"
#include "ChoiceDialogs.h"
#include "DialogTestSupport.h"
#include "Template130Ids.h"

#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The outer size a button's label names, in centimetres.
QSize LabelledSize(const QPushButton* button) {
    // Only an exact label such as "1200 x 400 cm" matches, giving QSize(1200, 400); any other text
    // gives a default, invalid QSize, which the caller asserts against.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+) x (\\d+) cm$"));
    const auto match = pattern.match(button->text());
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

TEST(ScreenSizeDialog, EverySizeButtonHandsBackItsLabelledSizeLessTenCentimetres) {
    // Relies on the ids from IDC_SCREEN_210X210 to IDC_SCREEN_1200X400 running consecutively, with
    // each one naming a size button.
    for (int id = IDC_SCREEN_210X210; id <= IDC_SCREEN_1200X400; ++id) {
        SCOPED_TRACE(id);
        // A fresh dialog is opened for each id, because choosing closes it.
        CScreenSizeDlg dialog;
        ASSERT_TRUE(OpenForTest(dialog));
        const QSize outer = LabelledSize(dialog.GetDlgItemAs<QPushButton>(id));
        ASSERT_TRUE(outer.isValid());
        ClickOn(dialog, id);
        EXPECT_EQ(dialog.Result(), IDCHOSEN);
        EXPECT_FALSE(dialog.isVisible());
        // For example, the "1200 x 400 cm" button must yield 1190 x 390.
        EXPECT_EQ(dialog.ChosenWidth(), outer.width() - 10);
        EXPECT_EQ(dialog.ChosenHeight(), outer.height() - 10);
    }
}

TEST(ScreenSizeDialog, TheLargestAndTheSmallestSquareScreen) {
    struct Case {
        int id;
        const char* label;
        std::int32_t width;
        std::int32_t height;
    };
    // The two ends of the id range, with their label text checked literally as well as their
    // results.
    const Case cases[] = {{IDC_SCREEN_1200X400, "1200 x 400 cm", 1190, 390},
                          {IDC_SCREEN_210X210, "210 x 210 cm", 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CScreenSizeDlg dialog;
        ASSERT_TRUE(OpenForTest(dialog));
        EXPECT_EQ(dialog.GetDlgItemAs<QPushButton>(c.id)->text(), QString::fromUtf8(c.label));
        ClickOn(dialog, c.id);
        EXPECT_EQ(dialog.ChosenWidth(), c.width);
        EXPECT_EQ(dialog.ChosenHeight(), c.height);
    }
}

TEST(ScreenSizeDialog, EnterRightAfterOpeningCancels) {
    CScreenSizeDlg dialog;
    ASSERT_TRUE(OpenForTest(dialog));
    // The initial focus is on IDCANCEL, so an accidental Enter chooses nothing and both sizes stay
    // 0.
    EXPECT_EQ(dialog.GetDlgCtrlID(dialog.GetFocus()), IDCANCEL);
    QTest::keyClick(dialog.GetFocus(), Qt::Key_Return);
    EXPECT_EQ(dialog.Result(), IDCANCEL);
    EXPECT_EQ(dialog.ChosenWidth(), 0);
    EXPECT_EQ(dialog.ChosenHeight(), 0);
}

TEST(ScreenSizeDialog, TabToASizeButtonThenEnterOrSpaceChoosesIt) {
    struct Case {
        Qt::Key key;
        int tabs;
        std::int32_t width;
        std::int32_t height;
    };
    // "210 x 210 cm" follows "Annuleren"; "250 x 250 cm" comes next.
    const Case cases[] = {{Qt::Key_Return, 1, 200, 200}, {Qt::Key_Space, 2, 240, 240}};
    // One Tab moves focus from cancel to "210 x 210 cm", giving 200 x 200; two Tabs reach "250 x
    // 250 cm", giving 240 x 240.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs);
        CScreenSizeDlg dialog;
        ASSERT_TRUE(OpenForTest(dialog));
        for (int i = 0; i < c.tabs; ++i) {
            QTest::keyClick(dialog.GetFocus(), Qt::Key_Tab);
        }
        QTest::keyClick(dialog.GetFocus(), c.key);
        EXPECT_EQ(dialog.Result(), IDCHOSEN);
        EXPECT_EQ(dialog.ChosenWidth(), c.width);
        EXPECT_EQ(dialog.ChosenHeight(), c.height);
    }
}

TEST(ScreenSizeDialog, AnnulerenEscapeAndTheCloseBoxChooseNothing) {
    const auto& ways = CancelWays();
    // Each cancel way gets its own fresh dialog, and the index is traced so a failure names the
    // way that broke.
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        CScreenSizeDlg dialog;
        ASSERT_TRUE(OpenForTest(dialog));
        ways[i](dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Result(), IDCANCEL);
        EXPECT_EQ(dialog.ChosenWidth(), 0);
    }
}

using ChooseScreenSizeTest = OwnerWindowTest;

TEST_F(ChooseScreenSizeTest, AChosenSizeComesBackAndTheOwnerTakesNoInputMeanwhile) {
    QWidget* dialogParent = nullptr;
    // The callback runs while the modal dialog is open, so the owner click made there must not
    // reach the owner.
    WhenModalOpens(owner.get(), [&](CDialog& dialog) {
        dialogParent = dialog.parentWidget();
        ClickOwnerButton();
        ClickOn(dialog, IDC_SCREEN_1200X400);
    });
    const auto chosen = ChooseScreenSize(owner.get());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->widthCm, 1190);
    EXPECT_EQ(chosen->heightCm, 390);
    EXPECT_EQ(dialogParent, owner.get());
    EXPECT_EQ(ownerClicks, 0);
    // The owner works again once the dialog is gone.
    ClickOwnerButton();
    EXPECT_EQ(ownerClicks, 1);
}

TEST_F(ChooseScreenSizeTest, ACancelledDialogHandsBackNothing) {
    // Escape is sent to whatever widget has focus on opening.
    WhenModalOpens(owner.get(),
                   [](CDialog& dialog) { QTest::keyClick(dialog.GetFocus(), Qt::Key_Escape); });
    EXPECT_FALSE(ChooseScreenSize(owner.get()).has_value());
}
} // namespace
