#pragma once

#include "CProjectionDlg.h"
#include "KeyState.h"
#include "MemoryProfileStore.h"
#include "Template102Ids.h"
#include "TestApp.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The calculator with its preview redraws recorded and its handlers in reach.
class RecordingDlg : public CProjectionDlg {
public:
    std::vector<bool> redraws; // force flag of each RedrawPreview
    using CProjectionDlg::OnMouseWheel;

protected:
    void RedrawPreview(bool force) override {
        redraws.push_back(force);
        CProjectionDlg::RedrawPreview(force);
    }
};

// A calculator window opened over an in-memory settings store, with message boxes
// recorded and the keyboard's modifier state under the test's control.
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest();
    ~CalculatorTest() override;

    // Opens the window (after the test has filled the store or set the held keys).
    void Open();
    void Hold(Qt::KeyboardModifiers modifiers) { held_ = modifiers; }

    QString Text(int id) const;
    int Position(int id) const;
    bool Pressed(int id) const;
    int FocusId() const { return dialog->GetDlgCtrlID(dialog->GetFocus()); }
    // Focuses the field as Tab would (its text selected) and types over it.
    void Type(int id, const char* text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Click(int id);
    // One notch of the wheel over the focused control; positive turns away from the user.
    void Wheel(int angle);
    std::optional<std::string> Stored(const char* key) const;

    std::shared_ptr<MemoryProfileStore> store = std::make_shared<MemoryProfileStore>();
    std::unique_ptr<RecordingDlg> dialog;
    MessageBoxRecorder boxes;

private:
    Qt::KeyboardModifiers held_;
    KeyStateSource previousKeys_;
};
