#include "CWinApp.h"

#include "QSettingsProfileStore.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QFileInfo>

namespace {
CWinApp* theApp = nullptr;
} // namespace

CWinApp::CWinApp() {
    theApp = this;
}

CWinApp::~CWinApp() {
    if (theApp == this) {
        theApp = nullptr;
    }
}

bool CWinApp::InitInstance() {
    return true;
}

void CWinApp::SetRegistryKey(const QString& key) {
    profileStore_ = std::make_shared<QSettingsProfileStore>(key, m_appName);
}

CWinApp* AfxGetApp() {
    return theApp;
}

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallDutchQtTexts();
    CWinApp* app = AfxGetApp();
    if (!app) {
        return 1;
    }
    app->m_appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCoreApplication::setApplicationName(app->m_appName);
    int status = 0;
    if (app->InitInstance()) {
        status = QApplication::exec();
    }
    const int exitStatus = app->ExitInstance();
    return status != 0 ? status : exitStatus;
}
