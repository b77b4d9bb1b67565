/*
 * Shows a modal box unless a hook is set. When one is set, the hook gets the text, caption and
 * icon, and its answer is returned in place of IDOK.
 */
#include "MessageBox.h"

#include "CWinApp.h"

#include <QMessageBox>
#include <utility>

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::Icon ToQt(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::Information:
        return QMessageBox::Information;
    case MessageBoxIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxIcon::Error:
        return QMessageBox::Critical;
    case MessageBoxIcon::Question:
        return QMessageBox::Question;
    case MessageBoxIcon::None:
        break;
    }
    // MessageBoxIcon::None, and any value outside the listed cases, gets no icon.
    return QMessageBox::NoIcon;
}
} // namespace

int AfxMessageBox(QWidget* owner, const QString& text, MessageBoxIcon icon) {
    // The caption is empty when no application object exists.
    const QString caption = AfxGetApp() ? AfxGetApp()->m_appName : QString();
    if (Hook()) {
        return Hook()(owner, text, caption, icon);
    }
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, owner);
    box.exec();
    return IDOK;
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}
