#include "StopSignals.h"

#include "CDialog.h"
#include "CWinApp.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <utility>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
// The window to close next, the topmost first.
QWidget* TopWindow(QWidget* mainWindow) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != mainWindow) {
        return modal;
    }
    // A dialog that the desktop shows in its own window (a native file chooser) is modal
    // without a modal window of Qt's own.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) && window != mainWindow && window->isVisible() &&
            window->isModal()) {
            return window;
        }
    }
    return mainWindow && mainWindow->isVisible() ? mainWindow : nullptr;
}

// As Escape would: a dialog of ours through its cancel command, another dialog rejected.
void Cancel(QWidget* window) {
    if (auto* dialog = qobject_cast<CDialog*>(window)) {
        dialog->SendCommand(IDCANCEL);
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}
} // namespace

void CloseAllWindows(QWidget* mainWindow) {
    while (QWidget* window = TopWindow(mainWindow)) {
        Cancel(window);
        if (TopWindow(mainWindow) == window) {
            return;
        }
    }
}

#ifdef Q_OS_UNIX
namespace {
constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};
// Where the handler writes; -1 while no StopSignals lives.
volatile std::sig_atomic_t writeEnd = -1;
std::array<struct sigaction, kSignals.size()> previous{};
std::array<bool, kSignals.size()> installed{};

void OnSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a stop that has not been handled yet.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

bool SetFlags(int fd) {
    return ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0 &&
           ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}
} // namespace

StopSignals::StopSignals() {
    if (writeEnd != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets_) != 0) {
        return;
    }
    if (!SetFlags(sockets_[0]) || !SetFlags(sockets_[1])) {
        ::close(sockets_[0]);
        ::close(sockets_[1]);
        sockets_[0] = sockets_[1] = -1;
        return;
    }
    writeEnd = sockets_[1];
    notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Stop(); });
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        installed[i] = ::sigaction(kSignals[i], &action, &previous[i]) == 0;
    }
}

StopSignals::~StopSignals() {
    if (!notifier_) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed[i]) {
            ::sigaction(kSignals[i], &previous[i], nullptr);
            installed[i] = false;
        }
    }
    writeEnd = -1;
    delete notifier_;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void StopSignals::Stop() {
    char bytes[16];
    while (::read(sockets_[0], bytes, sizeof bytes) > 0) {
    }
    // Nobody is there to answer a message box that closing asks (a field that holds no whole
    // number): it answers OK unseen, the field's old value stands, and the stop goes on.
    MessageBoxHook previous = SetMessageBoxHook(
        [](QWidget*, const QString&, const QString&, MessageBoxIcon) { return IDOK; });
    CWinApp* app = AfxGetApp();
    CloseAllWindows(app ? app->m_pMainWnd : nullptr);
    SetMessageBoxHook(std::move(previous));
}
#else
// No such signals here: the session closes the windows itself.
StopSignals::StopSignals() = default;
StopSignals::~StopSignals() = default;
void StopSignals::Stop() {}
#endif
