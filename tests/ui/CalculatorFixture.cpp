/*
 * Installs the memory store and a key-state source that reports held_ on construction, and undoes
 * both on destruction after the dialog is gone. Tests fill the store or call Hold before Open.
 * Open clears the held keys once the window is active, so modifiers held for startup do not reach
 * later input. The other helpers send Qt test events to the focused control or to a control named
 * by id.
 */
#include "CalculatorFixture.h"

#include "Trackbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

CalculatorTest::CalculatorTest() {
    TestApp().SetProfileStore(store);
    previousKeys_ = SetKeyStateSource([this] { return held_; });
}

CalculatorTest::~CalculatorTest() {
    // The dialog is destroyed before the store is removed from the application.
    dialog.reset();
    TestApp().SetProfileStore(nullptr);
    SetKeyStateSource(std::move(previousKeys_));
}

void CalculatorTest::Open() {
    dialog = std::make_unique<RecordingDlg>();
    dialog->Create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    held_ = {};
}

QString CalculatorTest::Text(int id) const {
    return dialog->GetDlgItemAs<QLineEdit>(id)->text();
}

int CalculatorTest::Position(int id) const {
    return dialog->GetDlgItemAs<Trackbar>(id)->GetPos();
}

bool CalculatorTest::Pressed(int id) const {
    return dialog->GetDlgItemAs<QAbstractButton>(id)->isChecked();
}

void CalculatorTest::Type(int id, const char* text) {
    dialog->GotoDlgCtrl(dialog->GetDlgItem(id));
    // Backspace deletes the text that focusing selected, so the typed text replaces the whole
    // field.
    QTest::keyClick(dialog->GetDlgItem(id), Qt::Key_Backspace);
    QTest::keyClicks(dialog->GetDlgItem(id), text);
}

void CalculatorTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(dialog->GetFocus(), key, modifiers);
}

void CalculatorTest::Click(int id) {
    // The click carries the held modifiers; a Ctrl-click is made this way.
    QTest::mouseClick(dialog->GetDlgItem(id), Qt::LeftButton, held_);
}

void CalculatorTest::Wheel(int angle) {
    QWidget* target = dialog->GetFocus();
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // The event is vertical only, with no pixel delta, and lands at the centre of the focused
    // control.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

std::optional<std::string> CalculatorTest::Stored(const char* key) const {
    return store->Text("Settings", key);
}
