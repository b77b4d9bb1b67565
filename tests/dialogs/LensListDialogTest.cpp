/*
 * Drives the lens list dialog by keyboard over a calculator whose focal limits are 250 and 3000
 * tenths of a millimetre, with a current focal length of 818. Each test opens a fresh dialog
 * through the fixture and finds controls by their id. It then types and presses keys at the
 * focused widget and reads the list back through Lenses. A MessageBoxRecorder collects message
 * boxes, so refusals are checked by their text.
 */
#include "CLensListDlg.h"
#include "LensListIds.h"

#include "TestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The lens list over a calculator with its focal limits 25 - 300 mm at 81.8 mm, driven by
// the keyboard.
class LensListDialogTest : public ::testing::Test {
protected:
    void Open(std::vector<OwnLens> lenses = {}) {
        TestApp();
        dialog = std::make_unique<CLensListDlg>(LensListInput{std::move(lenses), 250, 3000, 818});
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Controls are found by object name, which holds their numeric id.
    template <class T> T* Get(int id) { return dialog->findChild<T*>(QString::number(id)); }
    // Keys go to the application's focus widget, so each step depends on where the previous one
    // left the focus.
    QWidget* Focus() { return QApplication::focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Focus(), key, modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(Focus(), text); }
    // Alt + the underlined letter of a button; the button shows itself pressed for a moment
    // before it clicks.
    void Alt(Qt::Key key) {
        QTest::keyClick(dialog.get(), key, Qt::AltModifier);
        QTest::qWait(250);
    }
    std::vector<OwnLens> Lenses() { return dialog->Lenses(); }

    MessageBoxRecorder boxes;
    std::unique_ptr<CLensListDlg> dialog;
};

TEST_F(LensListDialogTest, AddAZoomByKeysAndTakeTheList) {
    Open();
    EXPECT_EQ(Focus(), Get<QListWidget>(IDC_LENS_LIST));
    // With an empty list the edit fields stay disabled until an entry exists.
    EXPECT_FALSE(Get<QLineEdit>(IDC_LENS_NAME)->isEnabled()) << "nothing to edit yet";
    Alt(Qt::Key_T); // Toevoegen: a fixed lens, the name field ready for typing
    ASSERT_EQ(Focus(), Get<QLineEdit>(IDC_LENS_NAME));
    EXPECT_EQ(Get<QLineEdit>(IDC_LENS_NAME)->selectedText(), "Nieuw objectief");
    EXPECT_EQ(Get<QLineEdit>(IDC_LENS_FROM)->text(), "90.0");
    Type("Vario 70-120");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Get<QComboBox>(IDC_LENS_KIND));
    Key(Qt::Key_Down); // Zoom
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Get<QLineEdit>(IDC_LENS_FROM));
    Type("70");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Get<QLineEdit>(IDC_LENS_TO));
    Type("119,96"); // a decimal comma reads as a point; one decimal kept
    Key(Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "Enter in a field only takes what was typed";
    EXPECT_EQ(Get<QLineEdit>(IDC_LENS_TO)->text(), "120.0");
    EXPECT_EQ(Get<QListWidget>(IDC_LENS_LIST)->item(0)->text(),
              "Vario 70-120 (Zoom, 70.0 - 120.0 mm)");
    EXPECT_TRUE(boxes.shown.empty());
    Get<QListWidget>(IDC_LENS_LIST)->setFocus();
    // With the focus back on the list, Enter reaches the default button and the dialog accepts.
    Key(Qt::Key_Return); // OK
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Lens values come back in tenths of a millimetre, so 70.0 and 120.0 mm are stored as 700 and
    // 1200.
    EXPECT_EQ(Lenses(), (std::vector<OwnLens>{{"Vario 70-120", LensKind::Zoom, 700, 1200}}));
}

TEST_F(LensListDialogTest, RefusedValuesSayWhyAndKeepTheOldOne) {
    Open({{"Zoom", LensKind::Zoom, 700, 1200}, {"Beamer", LensKind::Beamer, 150, 200}});
    struct Case {
        const char* name;
        int row;
        int field;
        const char* typed;
        const char* message;
        const char* shown;
    };
    // Each case types into one field of one row and leaves with Tab. A refusal shows exactly one
    // message, puts the old text back and changes no lens. Lens values are held to 25.0 - 300.0
    // mm, beamer ratios to 0.10 - 15.00, and from may not exceed to.
    const Case cases[] = {
        {"from above to", 0, IDC_LENS_FROM, "130",
         "De waarde bij Van mag niet groter zijn dan "
         "die bij Tot.",
         "70.0"},
        {"beyond the focal maximum", 0, IDC_LENS_TO, "300.1",
         "Tik een brandpuntsafstand van 25.0 tot 300.0 mm in.", "120.0"},
        {"not a number", 0, IDC_LENS_FROM, "zeventig",
         "Tik een brandpuntsafstand van 25.0 tot 300.0 mm in.", "70.0"},
        {"ratio too small", 1, IDC_LENS_FROM, "0.05",
         "Tik een projectieverhouding van 0.10 tot 15.00 in.", "1.50"},
        {"ratio to below from", 1, IDC_LENS_TO, "1.2",
         "De waarde bij Van mag niet groter zijn dan die bij Tot.", "2.00"},
    };
    // Taken once, so every refusal is compared with the list as it was opened.
    const std::vector<OwnLens> before = Lenses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so the check sees only that case's box.
        boxes.shown.clear();
        Get<QListWidget>(IDC_LENS_LIST)->setFocus();
        Get<QListWidget>(IDC_LENS_LIST)->setCurrentRow(c.row);
        auto* field = Get<QLineEdit>(c.field);
        field->setFocus();
        field->selectAll();
        Type(c.typed);
        Key(Qt::Key_Tab);
        ASSERT_EQ(boxes.Texts(), std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(Lenses(), before);
    }
}

TEST_F(LensListDialogTest, BeamerByKeysWithItsFormat) {
    Open({{"Oud", LensKind::Fixed, 900, 900}});
    // Two steps down in the kind box reach Beamer, which enables the format box and switches the
    // unit label to a ratio.
    Get<QComboBox>(IDC_LENS_KIND)->setFocus();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down); // Beamer
    EXPECT_TRUE(Get<QComboBox>(IDC_LENS_FORMAT)->isEnabled());
    EXPECT_EQ(Get<QLabel>(IDC_LENS_UNIT)->text(), "afstand : beeldbreedte");
    Key(Qt::Key_Tab);
    Type("1.2");
    Key(Qt::Key_Tab);
    Type("1.8");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Get<QComboBox>(IDC_LENS_FORMAT));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down); // 4:3
    // Beamer ratios are stored in hundredths, so 1.2 and 1.8 become 120 and 180.
    EXPECT_EQ(Lenses(), (std::vector<OwnLens>{
                            {"Oud", LensKind::Beamer, 120, 180, BeamerFormat::Classic4x3}}));
    EXPECT_EQ(Get<QListWidget>(IDC_LENS_LIST)->item(0)->text(), "Oud (Beamer 4:3, 1.20 - 1.80)");
    // Back to a lens: the calculator's focal length, the format unused.
    Get<QComboBox>(IDC_LENS_KIND)->setFocus();
    // Two steps up reach Fixed, whose from value becomes the calculator's 818.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(Lenses()[0].kind, LensKind::Fixed);
    EXPECT_EQ(Lenses()[0].from, 818);
    EXPECT_FALSE(Get<QComboBox>(IDC_LENS_FORMAT)->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>(IDC_LENS_TO)->isEnabled());
}

TEST_F(LensListDialogTest, AddCurrentReorderAndRemoveByKeys) {
    Open({{"A", LensKind::Fixed, 500, 500}, {"B", LensKind::Fixed, 900, 900}});
    Alt(Qt::Key_H); // Huidige toevoegen: the calculator's 81.8 mm
    ASSERT_EQ(Focus(), Get<QLineEdit>(IDC_LENS_NAME));
    Type("Geijkt");
    Key(Qt::Key_Return);
    // The added lens goes to the end of the list with both ends at 818.
    ASSERT_EQ(Lenses().size(), 3u);
    EXPECT_EQ(Lenses()[2], (OwnLens{"Geijkt", LensKind::Fixed, 818, 818}));
    Alt(Qt::Key_G); // Omhoog
    // Two moves up carry the new entry from the third row to the first.
    Alt(Qt::Key_G);
    std::vector<std::string> names;
    for (const OwnLens& lens : Lenses())
        names.push_back(lens.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Geijkt", "A", "B"}));
    EXPECT_FALSE(Get<QPushButton>(IDC_LENS_UP)->isEnabled()) << "already first";
    Alt(Qt::Key_L); // Omlaag
    EXPECT_EQ(Lenses()[1].name, "Geijkt");
    Get<QListWidget>(IDC_LENS_LIST)->setFocus();
    // Delete in the list removes the current row, here the moved entry at row 1, and selects the
    // row that took its place.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Lenses(), (std::vector<OwnLens>{{"A", LensKind::Fixed, 500, 500},
                                              {"B", LensKind::Fixed, 900, 900}}));
    EXPECT_EQ(Get<QListWidget>(IDC_LENS_LIST)->currentRow(), 1) << "the next entry selected";
    Alt(Qt::Key_D); // Verwijderen
    // Two removals empty the list, after which the remove button is disabled and Escape rejects
    // the dialog.
    Alt(Qt::Key_D);
    EXPECT_TRUE(Lenses().empty());
    EXPECT_FALSE(Get<QPushButton>(IDC_LENS_REMOVE)->isEnabled());
    Key(Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(LensListDialogTest, EveryFieldHasItsAccessKey) {
    Open({{"Beamer", LensKind::Beamer, 150, 200}});
    const struct {
        Qt::Key key;
        int field;
    } keys[] = {{Qt::Key_N, IDC_LENS_NAME},
                {Qt::Key_S, IDC_LENS_KIND},
                {Qt::Key_V, IDC_LENS_FROM},
                {Qt::Key_O, IDC_LENS_TO},
                {Qt::Key_F, IDC_LENS_FORMAT}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.field);
        // Alt with each underlined letter must move the focus to its field, and the beamer entry
        // keeps the format box enabled so that F has a target.
        QTest::keyClick(dialog.get(), k.key, Qt::AltModifier);
        EXPECT_EQ(Focus(), Get<QWidget>(k.field));
    }
}

TEST_F(LensListDialogTest, FiftyEntriesAtMost) {
    // One entry short of the limit, a single add reaches 50 and disables both add buttons, so the
    // later Alt+H adds nothing.
    Open(std::vector<OwnLens>(49, OwnLens{"x", LensKind::Fixed, 500, 500}));
    Alt(Qt::Key_T);
    EXPECT_EQ(Lenses().size(), 50u);
    EXPECT_FALSE(Get<QPushButton>(IDC_LENS_ADD)->isEnabled());
    EXPECT_FALSE(Get<QPushButton>(IDC_LENS_ADD_CURRENT)->isEnabled());
    Alt(Qt::Key_H);
    EXPECT_EQ(Lenses().size(), 50u);
}

TEST_F(LensListDialogTest, NameHoldsFortyCharacters) {
    Open({{"", LensKind::Fixed, 500, 500}});
    Get<QLineEdit>(IDC_LENS_NAME)->setFocus();
    // Of the 44 characters typed, the field keeps the first 40.
    Type("12345678901234567890123456789012345678901234");
    Key(Qt::Key_Return);
    EXPECT_EQ(Lenses()[0].name, "1234567890123456789012345678901234567890");
}

} // namespace
