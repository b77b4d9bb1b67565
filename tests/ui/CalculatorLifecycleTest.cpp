/*
 * Checks the calculator window from opening to closing. Covered are the values and control states
 * shown at start, the tab order, the size of the preview pane, and loading from and saving to the
 * in-memory store. Also covered are how Shift or the application's defaults request bypass the
 * store, and how Enter, Escape, the close box and a refused entry behave. Tests that loop over
 * cases call Open again in each round, after ending the previous window with Escape where saving
 * is part of the check.
 */
#include "CalculatorFixture.h"
#include "ModalScript.h"
#include "StaticControls.h"
#include "SystemMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
TEST_F(CalculatorTest, OpensWithTheDefaultsShownAndTheFocusOnTheScreenWidth) {
    Open();
    // Opening values: focal length 90.0, distance 7.00, slide 34.8 by 23.4, screen 300 by 200. The
    // image width follows as 7.00 * 34.8 / 90.0, which is 2.707 m and is shown as 270.
    const struct {
        int id;
        const char* shown;
    } fields[] = {
        {IDC_FOCAL_LENGTH, "90.0"}, {IDC_DISTANCE, "7.00"},    {IDC_SLIDE_WIDTH, "34.8"},
        {IDC_SLIDE_HEIGHT, "23.4"}, {IDC_SCREEN_WIDTH, "300"}, {IDC_SCREEN_HEIGHT, "200"},
        {IDC_IMAGE_WIDTH, "270"},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.id);
        EXPECT_EQ(Text(field.id), QString::fromUtf8(field.shown));
    }
    // Slider positions count in fixed steps: focal 90 for 90.0. Distance is 140 for 7.00 m, in 5
    // cm steps, matching 1000 for 50.00 m elsewhere. The image width is 54 for 270 cm, also in
    // steps of 5.
    EXPECT_EQ(Position(IDC_FOCAL_SLIDER), 90);
    EXPECT_EQ(Position(IDC_DISTANCE_SLIDER), 140);
    EXPECT_EQ(Position(IDC_IMAGE_WIDTH_SLIDER), 54);
    EXPECT_FALSE(Pressed(IDC_DETERMINE_FOCAL_LENGTH));
    EXPECT_FALSE(Pressed(IDC_DETERMINE_DISTANCE));
    EXPECT_TRUE(Pressed(IDC_DETERMINE_IMAGE_WIDTH));
    EXPECT_EQ(FocusId(), IDC_SCREEN_WIDTH);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("AV Holvaro - Vistamat"));
    EXPECT_EQ(dialog->GetDlgItem(IDC_SCREEN_WIDTH)->accessibleName(),
              QStringLiteral("Scherm Breedte"));
    EXPECT_EQ(dialog->GetDlgItem(IDC_FOCAL_SLIDER)->accessibleName(),
              QStringLiteral("Brandpuntsafstand in mm"));
}

TEST_F(CalculatorTest, TabVisitsTheControlsInTemplateOrder) {
    Open();
    std::vector<int> order;
    // Fourteen presses cover the thirteen tab stops and wrap back to the first.
    for (int i = 0; i < 14; ++i) {
        order.push_back(FocusId());
        Key(Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<int>{IDC_SCREEN_WIDTH, IDC_SCREEN_HEIGHT, IDC_SCREEN_SIZES,
                                       IDC_SLIDE_WIDTH, IDC_SLIDE_HEIGHT, IDC_SLIDE_MOUNTS,
                                       IDC_OPTIONS, IDC_FOCAL_SLIDER, IDC_FOCAL_LENGTH,
                                       IDC_DISTANCE_SLIDER, IDC_DISTANCE, IDC_IMAGE_WIDTH_SLIDER,
                                       IDC_IMAGE_WIDTH, IDC_SCREEN_WIDTH}));
}

TEST_F(CalculatorTest, ThePreviewPaneIsMadeOddSized) {
    Open();
    // This is the pane's rectangle in dialog units. The pane keeps the top-left, and each side is
    // rounded down to even and then has one added: 361 stays 361 and 362 becomes 363.
    const QRect units(7, 7, 240, 148);
    const QSize template_ = dialog->MapDialogRect(units).size();
    const QSize pane = dialog->GetDlgItem(IDC_PREVIEW)->size();
    EXPECT_EQ(pane.width(), template_.width() / 2 * 2 + 1);
    EXPECT_EQ(pane.height(), template_.height() / 2 * 2 + 1);
    EXPECT_EQ(dialog->GetDlgItem(IDC_PREVIEW)->pos(), dialog->MapDialogRect(units).topLeft());
    EXPECT_EQ(pane.width() % 2, 1);
    EXPECT_EQ(pane.height() % 2, 1);
}

TEST_F(CalculatorTest, LoadsTheStoredSettings) {
    store->SetText("Settings", "Distance", "346");
    store->SetText("Settings", "Screen Width", "2000");
    store->SetText("Settings", "Result Type", "0");
    store->SetText("Settings", "Last Image File", "/tmp/dia.bmp");
    Open();
    // The distance is stored in hundredths of a metre, so 346 shows as 3.46.
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("3.46"));
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("2000"));
    // A stored result type of 0 makes the focal length the computed quantity.
    EXPECT_TRUE(Pressed(IDC_DETERMINE_FOCAL_LENGTH));
    EXPECT_EQ(dialog->LastImagePath(), "/tmp/dia.bmp");
}

TEST_F(CalculatorTest, AStoredResultTypeOutsideTheButtonsComputesTheImageWidth) {
    // 7 and -1 match no button; both fall back to computing the image width.
    for (const char* stored : {"7", "-1"}) {
        SCOPED_TRACE(stored);
        store->SetText("Settings", "Result Type", stored);
        store->SetText("Settings", "Distance", "700");
        Open();
        EXPECT_FALSE(Pressed(IDC_DETERMINE_FOCAL_LENGTH));
        EXPECT_FALSE(Pressed(IDC_DETERMINE_DISTANCE));
        EXPECT_TRUE(Pressed(IDC_DETERMINE_IMAGE_WIDTH));
        EXPECT_EQ(dialog->State().resultType, ResultImageWidth);
        // The image width can be set: a wheel step over its field moves it and hands the
        // computed role to the distance.
        dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_IMAGE_WIDTH));
        Wheel(120);
        EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("271"));
        EXPECT_TRUE(Pressed(IDC_DETERMINE_DISTANCE));
        EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.01"));
        // Escape closes this window before the next round opens another.
        Key(Qt::Key_Escape);
    }
}

TEST_F(CalculatorTest, ShiftHeldAtTheStartKeepsTheDefaultsAndTheCloseOverwritesTheStore) {
    store->SetText("Settings", "Distance", "1234");
    store->SetText("Settings", "Last Image File", "/tmp/dia.bmp");
    // Shift is read at start-up through the fixture's key-state source.
    Hold(Qt::ShiftModifier);
    Open();
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.00"));
    // The stored image path is ignored as well. On Escape the defaults are written back: 700 and
    // an empty path.
    EXPECT_EQ(dialog->LastImagePath(), "");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Stored("Distance"), "700");
    EXPECT_EQ(Stored("Last Image File"), "");
}

TEST_F(CalculatorTest, TheApplicationsDefaultsRequestActsAsShiftHeldAtTheStart) {
    struct Case {
        const char* name;
        bool defaults;
        const char* distance; // shown
        const char* stored;   // after the close
    };
    const Case cases[] = {
        {"without the request the store is read", false, "12.34", "1234"},
        {"with it the defaults replace the store", true, "7.00", "700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->SetText("Settings", "Distance", "1234");
        // The request is cleared right after Open so it does not carry into the next round.
        AfxGetApp()->SetStartWithDefaults(c.defaults);
        Open();
        AfxGetApp()->SetStartWithDefaults(false);
        EXPECT_EQ(Text(IDC_DISTANCE), QString::fromUtf8(c.distance));
        Key(Qt::Key_Escape);
        EXPECT_EQ(Stored("Distance"), c.stored);
    }
}

TEST_F(CalculatorTest, EnterCommitsAndKeepsTheWindowOpen) {
    Open();
    // A comma is accepted as the decimal separator, so 1,5 commits as 1.50.
    Type(IDC_DISTANCE, "1,5");
    dialog->redraws.clear();
    Key(Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("1.50"));
    // 1.50 m is 30 steps of 5 cm.
    EXPECT_EQ(Position(IDC_DISTANCE_SLIDER), 30);
    // 1.5 m * 34.8 / 90 is 0.58 m; in binary just short of it, shown as the decimal reads.
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("58"));
    // The commit gives exactly one forced redraw.
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{true}));
}

TEST_F(CalculatorTest, ATypedImageWidthShowsAsTyped) {
    Open();
    // Each width must show exactly as typed after the commit; all four are entered in the same
    // window.
    for (const char* typed : {"205", "232", "410", "1499"}) {
        SCOPED_TRACE(typed);
        Type(IDC_IMAGE_WIDTH, typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QString::fromUtf8(typed));
    }
}

// Passing through fields, or Enter in one, without typing changes nothing: no value, no
// computed role, no drawing.
TEST_F(CalculatorTest, AFieldLeftUnchangedCommitsNothing) {
    Open();
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_FOCAL_LENGTH));
    dialog->redraws.clear();
    // Tabs from the focal length past the distance to the image width field without typing
    // anything.
    while (FocusId() != IDC_IMAGE_WIDTH) {
        Key(Qt::Key_Tab);
    }
    // Return, then Tab, on the unchanged image width field.
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.00"));
    EXPECT_EQ(Text(IDC_IMAGE_WIDTH), QStringLiteral("270"));
    EXPECT_TRUE(Pressed(IDC_DETERMINE_IMAGE_WIDTH));
    EXPECT_EQ(dialog->State().resultType, ResultImageWidth);
    EXPECT_TRUE(dialog->redraws.empty());

    // Typed back to what it showed, a field is unchanged too.
    Type(IDC_DISTANCE, "7.00");
    Key(Qt::Key_Tab);
    EXPECT_TRUE(dialog->redraws.empty());
}

// With the focal length or the distance computed, a plain start and close keeps every
// stored quantity: the image width field's whole centimetres are not read back.
TEST_F(CalculatorTest, AStartAndCloseKeepsTheStoredQuantities) {
    for (const char* resultType : {"0", "1"}) {
        SCOPED_TRACE(resultType);
        store->SetText("Settings", "Result Type", resultType);
        store->SetText("Settings", "Focal Length", "900");
        store->SetText("Settings", "Distance", "700");
        // Nothing is touched between opening and Escape, so the close writes back exactly what was
        // loaded.
        Open();
        Key(Qt::Key_Escape);
        EXPECT_EQ(Stored("Focal Length"), "900");
        EXPECT_EQ(Stored("Distance"), "700");
        EXPECT_EQ(Stored("Result Type"), resultType);
    }
}

TEST_F(CalculatorTest, EscapeClosesWithoutAskingAndSavesEverySetting) {
    Open();
    // 8,5 commits on Tab as 8.50 m and is stored as 850.
    Type(IDC_DISTANCE, "8,5");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Escape ends the window with IDCANCEL, shows no box, and still saves.
    EXPECT_EQ(dialog->Result(), IDCANCEL);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Stored("Distance"), "850");
    EXPECT_EQ(Stored("Focal Length"), "900");
    EXPECT_EQ(Stored("Result Type"), "2");
    EXPECT_EQ(Stored("Lens Pos 19"), "0");
    // Closing writes every setting: 32 writes in all.
    EXPECT_EQ(store->WriteLog().size(), 32u);
}

TEST_F(CalculatorTest, TheCloseBoxClosesAndSaves) {
    Open();
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    // 300 is the opening screen width, saved by the close box.
    EXPECT_EQ(Stored("Screen Width"), "300");
}

TEST_F(CalculatorTest, AnEmptiedScreenWidthIsRefusedAndShowsItsOldValue) {
    Open();
    Type(IDC_SCREEN_WIDTH, "");
    Key(Qt::Key_Tab);
    // The refusal shows one box, puts the old 300 back and keeps the focus in the field.
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{QStringLiteral("Tik een geheel getal in.")}));
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("300"));
    EXPECT_EQ(FocusId(), IDC_SCREEN_WIDTH);
}

TEST_F(CalculatorTest, TheWindowMenuEndsWithTheAboutItem) {
    Open();
    // The system menu must end with a separator followed by the about item.
    const auto actions = dialog->GetSystemMenu()->Menu().actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    EXPECT_EQ(actions.back()->text(), QStringLiteral("Inf&ormatie over Vistamat..."));
    QString opened;
    // The script is registered before triggering, because the about dialog runs modally from the
    // trigger.
    WhenModalOpens(dialog.get(), [&opened](CDialog& about) {
        opened = about.windowTitle();
        QTest::keyClick(about.GetFocus(), Qt::Key_Return);
    });
    actions.back()->trigger();
    EXPECT_EQ(opened, QStringLiteral("Info over Vistamat"));
    // Once Return has closed the about dialog, no modal is left and the calculator stays open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialog->isVisible());
}
} // namespace
