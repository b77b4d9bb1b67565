/*
 * Checks that Qt's own dialog and menu texts come out in Dutch once the Dutch Qt translation is
 * installed, as at the program's start. A fixture installs the translation for each test and
 * removes it afterwards. Plain reduces widget texts to their visible words before they are
 * compared.
 */
#include "CalculatorFixture.h"
#include "PictureFileDialog.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

// Keeps what comes before the first tab, which drops a menu item's shortcut, and removes mnemonic
// markers: "&Kopiëren\tCtrl+C" becomes "Kopiëren".
QString Plain(QString text) {
    text = text.section(u'\t', 0, 0);
    return text.remove(u'&');
}

// The calculator with Qt's texts as the program's start loads them, for as long as it lives.
class DutchQtTextsTest : public CalculatorTest {
protected:
    DutchQtTextsTest() : translator_(InstallDutchQtTexts()) {}
    // The translator is taken out of the application before it is deleted, so Qt never holds a
    // freed translator; a null one was never installed and is skipped.
    ~DutchQtTextsTest() override {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
    }
    bool Loaded() const { return translator_ != nullptr; }

private:
    QTranslator* translator_;
};

TEST_F(DutchQtTextsTest, TheFileDialogSpeaksDutch) {
    ASSERT_TRUE(Loaded()) << "Qt's Dutch translation is not installed";
    QWidget owner;
    const auto dialog = MakePictureFileDialog(&owner, {});
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Openen"));
    const struct {
        const char* name;
        QString text;
    } labels[] = {
        {"lookInLabel", QStringLiteral("Zoeken in:")},
        {"fileNameLabel", QStringLiteral("Bestandsnaam:")},
        {"fileTypeLabel", QStringLiteral("Bestanden van type:")},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        const auto* widget = dialog->findChild<QLabel*>(QString::fromLatin1(label.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Plain(widget->text()), label.text);
    }
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QStringList texts;
    for (const QAbstractButton* button : buttons->buttons()) {
        texts << Plain(button->text());
    }
    // Sorting makes the check independent of the order the button box lays its buttons out in.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Annuleren", "Openen"}));
}

TEST_F(DutchQtTextsTest, AnEditsMenuSpeaksDutch) {
    ASSERT_TRUE(Loaded()) << "Qt's Dutch translation is not installed";
    Open();
    QWidget* edit = dialog->GetDlgItem(IDC_SCREEN_WIDTH);
    dialog->GotoDlgCtrl(edit);
    // Shift+F10 asks the focused edit for its context menu, which then shows as the active popup.
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Separators carry no text, so only the item texts are collected.
        if (!action->isSeparator()) {
            texts << Plain(action->text());
        }
    }
    // The popup is closed before the comparison, so it does not stay open whatever the result.
    menu->close();
    EXPECT_EQ(texts, (QStringList{"Ongedaan maken", "Opnieuw", "Knippen", "Kopiëren", "Plakken",
                                  "Verwijderen", "Alles selecteren"}));
}

} // namespace
