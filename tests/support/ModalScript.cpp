#include "ModalScript.h"

#include "CDialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

void WhenModalOpens(QObject* context, std::function<void(CDialog&)> script) {
    QTimer::singleShot(0, context, [script = std::move(script)] {
        auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        // A dialog over an active owner counts as active before it has the keyboard.
        if (dialog &&
            QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            script(*dialog);
        }
    });
    QTimer::singleShot(5000, context, [] {
        if (auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget())) {
            dialog->done(kStuckResult);
        }
    });
}
