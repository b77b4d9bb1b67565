#pragma once

#include "CWinApp.h"
#include "MessageBox.h"

#include <QString>
#include <vector>

// The one application object the framework expects, named after the test program as the
// program's entry names it after its executable.
CWinApp& TestApp();

// Records message boxes instead of showing them, for as long as it lives.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    struct Shown {
        QString text;
        QString caption;
        MessageBoxIcon icon;
    };
    std::vector<Shown> shown;

    // The texts of the boxes shown, in order.
    std::vector<QString> Texts() const;

private:
    MessageBoxHook previous_;
};
