/*
 * TestApp keeps one static CWinApp and renames it on every call. MessageBoxRecorder puts its own
 * hook in place for as long as it lives and restores the previous hook when destroyed.
 */
#include "TestApp.h"

#include <QCoreApplication>
#include <QFileInfo>

CWinApp& TestApp() {
    static CWinApp app;
    app.m_appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return app;
}

MessageBoxRecorder::MessageBoxRecorder() {
    previous_ = SetMessageBoxHook(
        [this](QWidget*, const QString& text, const QString& caption, MessageBoxIcon icon) {
            shown.push_back({text, caption, icon});
            // Every box answers IDOK, as if confirmed.
            return IDOK;
        });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    SetMessageBoxHook(std::move(previous_));
}

std::vector<QString> MessageBoxRecorder::Texts() const {
    std::vector<QString> texts;
    for (const Shown& box : shown)
        texts.push_back(box.text);
    return texts;
}
