#pragma once

#include "CDialog.h"

// The about box: the program's icon and version, whose free service program this is, and
// how to reach its maker. OK, Enter, Escape and the close box close it.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
