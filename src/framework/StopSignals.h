#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// Closes every window, the topmost first, each the way Escape closes it: open menus, then
// the modal windows above the main window (cancelled), then the main window through its
// own cancel path. A window that stays open stops the walk.
void CloseAllWindows(QWidget* mainWindow);

// While it lives, SIGTERM, SIGHUP and SIGINT (the session ending, the terminal going,
// Ctrl+C) close all windows of the program (CloseAllWindows with the application's main
// window) instead of ending the process at once, so that everything closing saves is
// saved. A signal ignored when the program started (nohup, a background job) stays
// ignored. The handler only writes to a socket; the windows close in the event loop.
// One at a time; the previous handlers are back when it goes.
class StopSignals : public QObject {
public:
    StopSignals();
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void Stop();

    int sockets_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};
