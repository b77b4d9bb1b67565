#pragma once

#include "CDialog.h"
#include "MessageBox.h"
#include "ModalScript.h"
#include "TestApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The application object the dialogs expect, with the program's icon registered.
void UseTestApp();

// Opens dialog without a modal loop and waits until it has the keyboard.
bool OpenForTest(CDialog& dialog);

// Types text into edit id as the user would: the field gets the focus with its text
// selected, and the typing replaces it.
void TypeInto(CDialog& dialog, int id, const char* text);

// Clicks control id with the mouse.
void ClickOn(CDialog& dialog, int id);

// The three ways a user cancels a dialog: "Annuleren", the Escape key, the close box.
const std::vector<std::function<void(CDialog&)>>& CancelWays();

// A window that opens dialogs, with one button that counts its clicks.
class OwnerWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    // A click as the window system delivers it, so a window blocked by a modal dialog
    // does not see it.
    void ClickOwnerButton();
    std::unique_ptr<QWidget> owner;
    QPushButton* ownerButton = nullptr;
    int ownerClicks = 0;
};
