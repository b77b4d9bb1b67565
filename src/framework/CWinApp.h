#pragma once

#include <QString>
#include <memory>

class ProfileStore;
class QWidget;

// The application object: exactly one exists, constructed at load time (a global of the
// program), before AfxWinMain runs. It names the application after the executable and
// holds the per-user settings store that SetRegistryKey selects.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up after the window system is ready. False: no message loop, go straight to
    // exit.
    virtual bool InitInstance();
    virtual int ExitInstance() { return 0; }

    // Settings go to the per-user store below key (the company), then the application
    // name (so m_appName must be set first, as AfxWinMain does).
    void SetRegistryKey(const QString& key);

    // The settings store, or none before SetRegistryKey. Tests put their own in place.
    ProfileStore* GetProfileStore() const { return profileStore_.get(); }
    void SetProfileStore(std::shared_ptr<ProfileStore> store) { profileStore_ = std::move(store); }

    // This run starts from the built-in defaults instead of the stored settings, which it
    // replaces at the close (--standaardwaarden on the command line).
    bool StartWithDefaults() const { return startWithDefaults_; }
    void SetStartWithDefaults(bool defaults) { startWithDefaults_ = defaults; }

    // The executable's base name, without directory and extension.
    QString m_appName;
    // The window whose end ends the program; owner of dialogs without a parent.
    QWidget* m_pMainWnd = nullptr;

private:
    std::shared_ptr<ProfileStore> profileStore_;
    bool startWithDefaults_ = false;
};

CWinApp* AfxGetApp();

// The program's entry: reads the command line (help and version are answered without a
// window system), creates the window system's application with Qt's own texts in Dutch,
// names the application after the executable, runs InitInstance (and a message loop only
// if it answers true) with SIGTERM, SIGHUP and SIGINT closing the windows, then
// ExitInstance. Answers the process's exit status.
int AfxWinMain(int argc, char** argv);
