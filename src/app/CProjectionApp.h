#pragma once

#include "CWinApp.h"

// The program's application object: names the settings store, runs the calculator window
// and ends the program when it closes.
class CProjectionApp : public CWinApp {
public:
    bool InitInstance() override;
};
