/*
 * Checks that, while a StopSignals object lives, SIGTERM, SIGHUP and SIGINT close every open
 * window from the topmost down, ending the main window through its cancel path. The fixture sets
 * the three signals to their default action for each test and puts the earlier actions back
 * afterwards. RunMain chains steps through zero-delay timers, so each step runs inside the modal
 * loop that the step before it opened. A five-second watchdog closes whatever is still open and
 * sets stuck. Each test then compares the order of the logged results with the expected order.
 */
#include "StopSignals.h"
#include "TestDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The three signals at their default action while a test runs (a background job starts
// with SIGINT ignored), as they were afterwards.
class StopSignalsTest : public ::testing::Test {
protected:
    StopSignalsTest() {
        // Each previous action goes into the matching slot of saved_, so the destructor can put
        // the same three back.
        for (int i = 0; i < 3; ++i) {
            struct sigaction action {};
            action.sa_handler = SIG_DFL;
            sigaction(kSignals[i], &action, &saved_[i]);
        }
    }
    ~StopSignalsTest() override {
        for (int i = 0; i < 3; ++i) {
            // Restores in the same order as kSignals, which also undoes anything a test or
            // StopSignals left behind.
            sigaction(kSignals[i], &saved_[i], nullptr);
        }
    }

    using Step = std::function<void(TestDialog& main)>;

    // Runs a new main window until it ends, with the steps run in turn, each in the event
    // loop of what the step before opened; logs the main window's result.
    void RunMain(std::vector<Step> steps,
                 std::unique_ptr<TestDialog> window = std::make_unique<TestDialog>()) {
        steps_ = std::move(steps);
        main = std::move(window);
        // The main window is the application's main window only for this run; it is cleared once
        // DoModal returns.
        TestApp().m_pMainWnd = main.get();
        // A stop that never comes ends every window, so the test fails instead of hanging.
        QTimer::singleShot(5000, main.get(), [this] {
            stuck = true;
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->hide();
            }
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->done(-99);
            }
        });
        // DoModal below blocks, so the first step can only run once its event loop is spinning.
        Next(0);
        // Blocks until the main window ends and records its result; the cancel path gives the 2
        // that the cases expect.
        log.push_back("main ended " + std::to_string(main->DoModal()));
        TestApp().m_pMainWnd = nullptr;
    }

    std::unique_ptr<TestDialog> main;
    std::vector<std::string> log;
    bool stuck = false;

private:
    // The callback schedules the following step before running the current one. A step that blocks
    // in its own dialog therefore has the next step fire inside that dialog's loop. For example,
    // with Choice and then raise, the raise runs while the choice dialog is on top.
    void Next(std::size_t step) {
        if (step < steps_.size()) {
            QTimer::singleShot(0, main.get(), [this, step] {
                Next(step + 1);
                steps_[step](*main);
            });
        }
    }

    std::vector<Step> steps_;
    struct sigaction saved_[3]{};
};

// Each value is a kind of window a step opens over the main window before the signal is raised.
enum class Above { Choice, MessageBox, FileDialog, Menu };

struct StopCase {
    const char* name;
    int signal;
    std::vector<Above> above; // opened over the main window, the lowest first
    std::vector<std::string> log;
};

TEST_F(StopSignalsTest, EachSignalClosesEveryWindowTheTopmostFirstAndTheMainWindowAsEscape) {
    const StopCase cases[] = {
        {"terminate the main window", SIGTERM, {}, {"main ended 2"}},
        {"hang up over a choice dialog",
         SIGHUP,
         {Above::Choice},
         {"choice ended 2", "main ended 2"}},
        {"interrupt over a message box",
         SIGINT,
         {Above::MessageBox},
         {"message box ended", "main ended 2"}},
        {"terminate over a file dialog",
         SIGTERM,
         {Above::FileDialog},
         {"file dialog ended 0", "main ended 2"}},
        {"terminate over a message box over a choice dialog",
         SIGTERM,
         {Above::Choice, Above::MessageBox},
         {"message box ended", "choice ended 2", "main ended 2"}},
        {"hang up with the window menu open", SIGHUP, {Above::Menu}, {"main ended 2"}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh StopSignals for each case, destroyed at the end of the iteration, so no case
        // inherits another's handling.
        const StopSignals stopSignals;
        log.clear();
        stuck = false;
        // The menu lives outside the steps because popup does not block: the step returns, and the
        // raise step runs with the menu still shown.
        std::unique_ptr<QMenu> menu;
        std::vector<Step> steps;
        for (Above above : c.above) {
            switch (above) {
            case Above::Choice:
                steps.emplace_back([this](TestDialog&) {
                    TestDialog choice;
                    log.push_back("choice ended " + std::to_string(choice.DoModal()));
                });
                break;
            case Above::MessageBox:
                steps.emplace_back([this](TestDialog& owner) {
                    AfxMessageBox(&owner, QStringLiteral("Tik een geheel getal in."),
                                  MessageBoxIcon::Exclamation);
                    log.push_back("message box ended");
                });
                break;
            case Above::FileDialog:
                steps.emplace_back([this](TestDialog& owner) {
                    QFileDialog dialog(&owner);
                    dialog.setOption(QFileDialog::DontUseNativeDialog);
                    log.push_back("file dialog ended " + std::to_string(dialog.exec()));
                });
                break;
            case Above::Menu:
                // Capturing menu by reference holds, because every step has run before RunMain
                // returns within this iteration.
                steps.emplace_back([&menu](TestDialog& owner) {
                    menu = std::make_unique<QMenu>();
                    menu->addAction(QStringLiteral("Informatie over Proef..."));
                    menu->popup(owner.mapToGlobal(QPoint(4, 4)));
                });
                break;
            }
        }
        // The raise always comes last, so it lands with every window of the case already open.
        steps.emplace_back([signal = c.signal](TestDialog&) { std::raise(signal); });
        RunMain(std::move(steps));
        // A watchdog rescue makes the log meaningless, so the case stops here instead of reporting
        // mismatches.
        ASSERT_FALSE(stuck);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(!menu || !menu->isVisible());
        // The main window ended through its cancel path: the field in hand reported its
        // focus loss (when it still had it), then the window was destroyed.
        if (c.above.empty()) {
            // With nothing above it, the number edit (id 10) still has focus, so its focus loss is
            // logged before the destroy.
            EXPECT_EQ(main->log, (std::vector<std::string>{"kill 10", "destroy"}));
        } else {
            // Over other windows the focus may have moved, so only the final destroy is fixed.
            ASSERT_FALSE(main->log.empty());
            EXPECT_EQ(main->log.back(), "destroy");
        }
    }
}

// A main window that asks the user as it closes, as the data exchange does for a field that
// holds no whole number.
class AskingOnCancel : public TestDialog {
protected:
    // The message box is opened during the stop itself, and the stop must answer it; the test
    // expects the answer 1.
    void OnCancel() override {
        log.push_back("asked " + std::to_string(AfxMessageBox(this, QStringLiteral("?"))));
        TestDialog::OnCancel();
    }
};

TEST_F(StopSignalsTest, AQuestionAskedWhileClosingDoesNotHoldUpTheStop) {
    const StopSignals stopSignals;
    RunMain({[](TestDialog&) { std::raise(SIGTERM); }}, std::make_unique<AskingOnCancel>());
    ASSERT_FALSE(stuck);
    EXPECT_EQ(log, (std::vector<std::string>{"main ended 2"}));
    EXPECT_EQ(main->log, (std::vector<std::string>{"asked 1", "kill 10", "destroy"}));
    // After the stop, message boxes are shown again.
    bool shown = false;
    // The timer runs only if a modal loop spins, so shown becomes true only when the box below
    // really opens.
    QTimer::singleShot(0, main.get(), [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = true;
            box->close();
        }
    });
    AfxMessageBox(nullptr, QStringLiteral("?"));
    EXPECT_TRUE(shown);
}

// SIGHUP is ignored before StopSignals starts, so the hang-up must do nothing; a SIGTERM 100 ms
// later then checks that the window is still open and ends the run.
TEST_F(StopSignalsTest, ASignalIgnoredAtTheStartStaysIgnoredAndTheOldHandlersComeBack) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, nullptr);
    {
        const StopSignals stopSignals;
        bool openAfterHangUp = false;
        RunMain({[](TestDialog&) { std::raise(SIGHUP); },
                 [&openAfterHangUp](TestDialog& owner) {
                     QTimer::singleShot(100, &owner, [&openAfterHangUp, &owner] {
                         openAfterHangUp = owner.isVisible();
                         std::raise(SIGTERM);
                     });
                 }});
        ASSERT_FALSE(stuck);
        EXPECT_TRUE(openAfterHangUp);
        EXPECT_EQ(log, (std::vector<std::string>{"main ended 2"}));
    }
    // After the stop, SIGHUP must be ignored again and the other two must be back at the fixture's
    // default.
    for (int signal : kSignals) {
        SCOPED_TRACE(signal);
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, signal == SIGHUP ? SIG_IGN : SIG_DFL);
    }
}
} // namespace
