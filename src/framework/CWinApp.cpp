#include "CWinApp.h"

#include "CommandLine.h"
#include "QSettingsProfileStore.h"
#include "QtTranslations.h"
#include "StopSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {
CWinApp* theApp = nullptr;

void NameApplication(CWinApp& app) {
    app.m_appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCoreApplication::setApplicationName(app.m_appName);
}

// Prints what the command line asks for or gets wrong; answers the exit status then.
std::optional<int> Answer(const CommandLine& commandLine) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    return commandLine.Answer(out, err);
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}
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
    CWinApp* app = AfxGetApp();
    if (!app) {
        return 1;
    }
    // Help and version work where no window system is (a terminal without a display). The
    // window system's own options (-platform, ...) are known only once it runs.
    if (CommandLine(Arguments(argc, argv)).AsksOnlyForText()) {
        const QCoreApplication core(argc, argv);
        InstallDutchQtTexts();
        NameApplication(*app);
        return Answer(CommandLine(QCoreApplication::arguments())).value_or(0);
    }
    const QApplication application(argc, argv);
    InstallDutchQtTexts();
    NameApplication(*app);
    const CommandLine commandLine(QCoreApplication::arguments());
    if (const std::optional<int> status = Answer(commandLine)) {
        return *status;
    }
    app->SetStartWithDefaults(commandLine.StartWithDefaults());

    const StopSignals stopSignals;
    int status = 0;
    if (app->InitInstance()) {
        status = QApplication::exec();
    }
    const int exitStatus = app->ExitInstance();
    return status != 0 ? status : exitStatus;
}
