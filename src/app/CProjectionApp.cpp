#include "CProjectionApp.h"

#include "AppIcon.h"
#include "CProjectionDlg.h"
#include "IconResources.h"

bool CProjectionApp::InitInstance() {
    SetRegistryKey(QStringLiteral("AV Holvaro"));
    RegisterIconResource(128, [] { return LoadAppIcon(); });
    {
        CProjectionDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
    }
    // No message loop: the program ends with the calculator.
    return false;
}
