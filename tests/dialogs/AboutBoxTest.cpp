/*
 * Checks the about box in three ways. Opened without a modal loop, it must show the expected
 * labels, icon, lines and focus. Four ways of closing it must give their result codes.
 * ShowAboutBox must run it modally over an owner window.
 */
#include "CAboutDlg.h"
#include "ChoiceDialogs.h"
#include "DialogTestSupport.h"
#include "StaticControls.h"
#include "Template100Ids.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
// qobject_cast leaves out IconControl labels, so only the text labels are collected and counted.
QStringList LabelTexts(const CDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!qobject_cast<const IconControl*>(label)) {
            texts << label->text();
        }
    }
    return texts;
}

TEST(AboutBox, ShowsTheIconVersionServiceSentenceAndContactLines) {
    CAboutDlg about;
    ASSERT_TRUE(OpenForTest(about));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Info over Vistamat"));
    const QStringList texts = LabelTexts(about);
    EXPECT_TRUE(texts.contains(QStringLiteral("Progammaversie 1.1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Vistamat is een gratis service-")));
    EXPECT_TRUE(texts.contains(QStringLiteral("programma van AV Holvaro")));
    EXPECT_EQ(texts.size(), 10); // the version, the sentence and seven contact lines

    const auto icons = about.findChildren<IconControl*>();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_FALSE(icons[0]->pixmap().isNull());
    EXPECT_NE(about.GetDlgItemAs<EtchedLine>(IDC_LINE_BELOW_SERVICE), nullptr);
    EXPECT_NE(about.GetDlgItemAs<EtchedLine>(IDC_LINE_BELOW_VERSION), nullptr);
    // The OK button starts with the focus, which the Enter and Escape cases below rely on, since
    // their keys go to the focused control.
    EXPECT_EQ(about.GetDlgCtrlID(about.GetFocus()), IDOK);
}

TEST(AboutBox, OkEnterEscapeAndTheCloseBoxCloseIt) {
    struct Case {
        const char* way;
        std::function<void(CDialog&)> close;
        int result;
    };
    const Case cases[] = {
        {"OK", [](CDialog& d) { ClickOn(d, IDOK); }, IDOK},
        {"Enter", [](CDialog& d) { QTest::keyClick(d.GetFocus(), Qt::Key_Return); }, IDOK},
        {"Escape", [](CDialog& d) { QTest::keyClick(d.GetFocus(), Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](CDialog& d) { d.close(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        CAboutDlg about;
        ASSERT_TRUE(OpenForTest(about));
        c.close(about);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.Result(), c.result);
    }
}

using ShowAboutBoxTest = OwnerWindowTest;

TEST_F(ShowAboutBoxTest, RunsOverItsOwnerUntilOk) {
    QWidget* parent = nullptr;
    // The script runs once the modal loop has opened the box, and it records the parent before OK
    // closes it.
    WhenModalOpens(owner.get(), [&parent](CDialog& dialog) {
        parent = dialog.parentWidget();
        ClickOn(dialog, IDOK);
    });
    ShowAboutBox(owner.get());
    EXPECT_EQ(parent, owner.get());
    // No modal widget may remain once ShowAboutBox has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
} // namespace
