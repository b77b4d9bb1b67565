/*
 * Drives the options dialog through its own controls and checks both what it shows and what it
 * hands back. The fixture fills a COptionsDlg from an OptionsValues and records every message box.
 * Each test then opens the dialog, types, tabs, clicks or presses Enter, and reads the fields, the
 * boxes and the dialog's members. The maxima are kept in the calculator's units: the focal length
 * in tenths, the distance in hundredths, and the image width as shown. They appear in whole units
 * and are clamped when the user leaves a field or presses Enter. The last tests go through
 * EditOptions, where WhenModalOpens supplies the actions to run once the modal window is up.
 */
#include "COptionsDlg.h"
#include "ChoiceDialogs.h"
#include "DialogTestSupport.h"
#include "ProjectionState.h"
#include "Template132Ids.h"

#include <gtest/gtest.h>

namespace {

// The calculator's defaults, as the opener hands them to the dialog.
void Fill(COptionsDlg& options, const OptionsValues& values = OptionsOf(ProjectionState())) {
    options.focalMax = values.focalMax;
    options.distanceMax = values.distanceMax;
    options.imageWidthMax = values.imageWidthMax;
    // The raster travels as lens slots in tenths of a millimetre, so a slot of 250 ticks the 25 mm
    // box (see the raster test below).
    options.rasterSlots = values.lenses;
    options.snapEnabled = values.snapEnabled;
}

// The options dialog opened with the calculator's defaults.
class OptionsDialogTest : public ::testing::Test {
protected:
    // Each test starts from a dialog filled with the default state's options; tests that need
    // other values assign the members before opening.
    void SetUp() override {
        UseTestApp();
        Fill(dialog);
    }
    void Open() { ASSERT_TRUE(OpenForTest(dialog)); }
    QString Shown(int id) const { return dialog.GetDlgItemAs<QLineEdit>(id)->text(); }
    // Walks the ids from the 25 mm box to the 300 mm box, so it relies on the standard-length
    // boxes having consecutive ids; the result comes out in ascending id order.
    std::vector<int> CheckedBoxes() const {
        std::vector<int> ids;
        for (int id = IDC_STANDARD_25MM; id <= IDC_STANDARD_300MM; ++id) {
            if (dialog.IsDlgButtonChecked(id)) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    void PressOk() { ClickOn(dialog, IDOK); }

    COptionsDlg dialog;
    // Records the message boxes shown while the fixture lives; a test that expects none checks
    // that shown is empty.
    MessageBoxRecorder boxes;
};

TEST_F(OptionsDialogTest, OpensWithTheMaximaInWholeUnitsAndTheRasterTicked) {
    Open();
    // Maxima show in whole units: a stored distance maximum of 5000 shows as 50 and a focal
    // maximum in tenths shows divided by 10, while the image width shows as stored.
    EXPECT_EQ(Shown(IDC_MAX_FOCAL_LENGTH), QStringLiteral("300"));
    EXPECT_EQ(Shown(IDC_MAX_DISTANCE), QStringLiteral("50"));
    EXPECT_EQ(Shown(IDC_MAX_IMAGE_WIDTH), QStringLiteral("1500"));
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SNAP), 1);
    // Every standard focal length but 93 mm is in the default raster.
    std::vector<int> expected;
    for (int id = IDC_STANDARD_25MM; id <= IDC_STANDARD_300MM; ++id) {
        if (id != IDC_STANDARD_93MM) {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(CheckedBoxes(), expected);
    // The focus starts in the focal length field, the first of the maxima.
    EXPECT_EQ(dialog.GetDlgCtrlID(dialog.GetFocus()), IDC_MAX_FOCAL_LENGTH);
}

TEST_F(OptionsDialogTest, LeavingAMaximumsFieldKeepsItInItsRange) {
    struct Case {
        int field;
        const char* typed;
        const char* shown;
    };
    // The ranges read off these cases are focal 35..2000, distance 50..2000 and image width
    // 50..10000; a number too long for an int still clamps to the top instead of being reported.
    const Case cases[] = {
        {IDC_MAX_FOCAL_LENGTH, "20", "35"},      {IDC_MAX_FOCAL_LENGTH, "2500", "2000"},
        {IDC_MAX_FOCAL_LENGTH, "300", "300"},    {IDC_MAX_DISTANCE, "10", "50"},
        {IDC_MAX_DISTANCE, "5000", "2000"},      {IDC_MAX_IMAGE_WIDTH, "20", "50"},
        {IDC_MAX_IMAGE_WIDTH, "20000", "10000"}, {IDC_MAX_IMAGE_WIDTH, "99999999999", "10000"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        TypeInto(dialog, c.field, c.typed);
        // Tab moves the focus away, and leaving the field is what brings the typed value into
        // range.
        QTest::keyClick(dialog.GetFocus(), Qt::Key_Tab);
        EXPECT_EQ(Shown(c.field), QString::fromUtf8(c.shown));
        // The focus has moved on, so a clamped value is accepted without holding the user in the
        // field.
        EXPECT_NE(dialog.GetFocus(), dialog.GetDlgItem(c.field));
    }
    // Clamping is silent: none of the eight cases shows a box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OptionsDialogTest, AFieldWithoutANumberIsReportedAndShowsItsPreviousValueAgain) {
    Open();
    // Empty text is no number, so the read fails: one box appears, the focus returns to the field
    // and the previous value is shown again.
    TypeInto(dialog, IDC_MAX_FOCAL_LENGTH, "");
    QTest::keyClick(dialog.GetFocus(), Qt::Key_Tab);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Tik een geheel getal in."));
    EXPECT_EQ(dialog.GetFocus(), dialog.GetDlgItem(IDC_MAX_FOCAL_LENGTH));
    EXPECT_EQ(Shown(IDC_MAX_FOCAL_LENGTH), QStringLiteral("300"));
}

TEST_F(OptionsDialogTest, AFailedReadPutsTheSnapBoxBackToItsLastReadState) {
    Open();
    ClickOn(dialog, IDC_SNAP);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SNAP), 0);
    // The image width is read first; the failure stops the read before the box.
    TypeInto(dialog, IDC_MAX_IMAGE_WIDTH, "");
    QTest::keyClick(dialog.GetFocus(), Qt::Key_Tab);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The failed read shows the stored state again, so the box that was unticked but never read
    // returns to ticked.
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SNAP), 1);
    EXPECT_EQ(Shown(IDC_MAX_IMAGE_WIDTH), QStringLiteral("1500"));
}

TEST_F(OptionsDialogTest, OkHandsBackMaximaInTheCalculatorsUnitsEvenWhenUntouched) {
    // Each value has a remainder below the shown unit: 3005 shows as 300 and 5050 as 50.
    dialog.focalMax = 3005;
    dialog.distanceMax = 5050;
    dialog.imageWidthMax = 777;
    Open();
    EXPECT_EQ(Shown(IDC_MAX_FOCAL_LENGTH), QStringLiteral("300"));
    EXPECT_EQ(Shown(IDC_MAX_DISTANCE), QStringLiteral("50"));
    PressOk();
    EXPECT_EQ(dialog.Result(), IDOK);
    // Untouched fields still come back as the shown value times the unit: 300 × 10 = 3000 and 50 ×
    // 100 = 5000, so the remainders are lost; the image width of 777 returns unchanged.
    EXPECT_EQ(dialog.focalMax, 3000);
    EXPECT_EQ(dialog.distanceMax, 5000);
    EXPECT_EQ(dialog.imageWidthMax, 777);
}

TEST_F(OptionsDialogTest, TheRasterComesBackAscendingWithOnlyItsStandardValuesUpToItsEnd) {
    struct Case {
        const char* name;
        LensSlots lenses;
        std::vector<int> boxes;
        LensSlots back;
    };
    // Slots are in tenths of a millimetre. In the first case 1000 (100 mm) has no box and is
    // dropped, and 0 ends the list, so the 600 after it is ignored. In the second, the duplicate
    // 900 ticks one box, -1 ends the list before 350, and the ticked values come back ascending.
    const Case cases[] = {
        {"non-standard value, then the end",
         {250, 350, 1000, 450, 0, 600},
         {IDC_STANDARD_25MM, IDC_STANDARD_35MM, IDC_STANDARD_45MM},
         {250, 350, 450}},
        {"descending with a duplicate",
         {3000, 900, 900, 250, -1, 350},
         {IDC_STANDARD_25MM, IDC_STANDARD_90MM, IDC_STANDARD_300MM},
         {250, 900, 3000}},
        {"empty", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case, so no ticks carry over from the previous case.
        COptionsDlg options;
        Fill(options);
        options.rasterSlots = c.lenses;
        ASSERT_TRUE(OpenForTest(options));
        std::vector<int> ticked;
        for (int id = IDC_STANDARD_25MM; id <= IDC_STANDARD_300MM; ++id) {
            if (options.IsDlgButtonChecked(id)) {
                ticked.push_back(id);
            }
        }
        EXPECT_EQ(ticked, c.boxes);
        ClickOn(options, IDOK);
        EXPECT_EQ(options.rasterSlots, c.back);
    }
}

TEST_F(OptionsDialogTest, UntickingEveryBoxEmptiesTheRaster) {
    Open();
    for (int id : CheckedBoxes()) {
        ClickOn(dialog, id);
    }
    PressOk();
    // With no box ticked the raster comes back as an empty LensSlots.
    EXPECT_EQ(dialog.rasterSlots, LensSlots{});
}

TEST_F(OptionsDialogTest, TheSnapFlagShowsAsTheBoxAndComesBackAsZeroOrOne) {
    struct Case {
        std::int32_t stored;
        int shown;
        std::int32_t back;
    };
    // A flag outside 0..2 shows unticked; 2 (on) shows ticked like 1.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {5, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        COptionsDlg options;
        Fill(options);
        options.snapEnabled = c.stored;
        ASSERT_TRUE(OpenForTest(options));
        EXPECT_EQ(options.IsDlgButtonChecked(IDC_SNAP), c.shown);
        // OK normalises the flag: any value shown ticked comes back as 1, and any shown unticked
        // as 0.
        ClickOn(options, IDOK);
        EXPECT_EQ(options.snapEnabled, c.back);
    }
}

TEST_F(OptionsDialogTest, EnterInAFieldKeepsItsMaximumInRangeToo) {
    struct Case {
        int field;
        const char* typed;
        // A pointer to the OptionsValues member to compare, so one loop checks all three maxima.
        std::int32_t OptionsValues::*member;
        std::int32_t back;
    };
    // Enter clamps like leaving the field and then accepts. A focal 5000 becomes 2000 mm and comes
    // back as 20000 tenths; a distance of 1 becomes 50 m and comes back as 5000.
    const Case cases[] = {
        {IDC_MAX_FOCAL_LENGTH, "5000", &OptionsValues::focalMax, 20000},
        {IDC_MAX_FOCAL_LENGTH, "10", &OptionsValues::focalMax, 350},
        {IDC_MAX_FOCAL_LENGTH, "999999999", &OptionsValues::focalMax, 20000},
        {IDC_MAX_DISTANCE, "9999", &OptionsValues::distanceMax, 200000},
        {IDC_MAX_DISTANCE, "1", &OptionsValues::distanceMax, 5000},
        {IDC_MAX_IMAGE_WIDTH, "5", &OptionsValues::imageWidthMax, 50},
        {IDC_MAX_IMAGE_WIDTH, "12345", &OptionsValues::imageWidthMax, 10000},
    };
    QWidget owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        // Registers the typing and the Enter to run once the modal options window opens inside
        // EditOptions, with owner as its parent.
        WhenModalOpens(&owner, [&c](CDialog& d) {
            TypeInto(d, c.field, c.typed);
            QTest::keyClick(d.GetFocus(), Qt::Key_Return);
        });
        // EditOptions returns the edited values on accept and nothing on cancel, as the cancel
        // test checks.
        const auto back = EditOptions(&owner, OptionsOf(ProjectionState()));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ((*back).*c.member, c.back);
    }
}

TEST_F(OptionsDialogTest, EnterInAFieldWithoutANumberKeepsTheDialogOpen) {
    Open();
    TypeInto(dialog, IDC_MAX_DISTANCE, "");
    QTest::keyClick(dialog.GetFocus(), Qt::Key_Return);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // Enter on a field without a number neither accepts nor rejects: the window stays visible and
    // the stored maximum keeps its 5000.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetFocus(), dialog.GetDlgItem(IDC_MAX_DISTANCE));
    EXPECT_EQ(dialog.distanceMax, 5000);
}

using EditOptionsTest = OwnerWindowTest;

TEST_F(EditOptionsTest, CancelAfterEditingHandsBackNothingAndSaysNothing) {
    MessageBoxRecorder boxes;
    // CancelWays holds several ways to cancel; each one is tried on a newly opened dialog with the
    // same edits made first.
    const auto& ways = CancelWays();
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        WhenModalOpens(owner.get(), [&](CDialog& dialog) {
            ClickOn(dialog, IDC_STANDARD_93MM);
            TypeInto(dialog, IDC_MAX_IMAGE_WIDTH, "3000");
            QTest::keyClick(dialog.GetFocus(), Qt::Key_Tab);
            // Left with a field that holds no number.
            TypeInto(dialog, IDC_MAX_FOCAL_LENGTH, "");
            ways[i](dialog);
        });
        // The 93 mm tick and the 3000 image width are thrown away together with the empty field.
        EXPECT_FALSE(EditOptions(owner.get(), OptionsOf(ProjectionState())).has_value());
    }
    // Only the click on "Annuleren" takes the focus from the field before it cancels.
    EXPECT_EQ(boxes.shown.size(), 1u);
}
} // namespace
