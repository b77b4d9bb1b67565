/*
 * Builds the about box as a CDialog from Template100 with the given parent.
 */
#include "CAboutDlg.h"

#include "Template100.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(Template100(), parent) {}
