/*
 * Builds the menu at construction: minimize if wanted, then close. Each item stores its command id
 * and sends it through the callback.
 */
#include "SystemMenu.h"

#include "MessageMap.h"

SystemMenu::SystemMenu(QWidget* owner, bool minimizeBox, std::function<void(unsigned id)> send)
    : menu_(owner), send_(std::move(send)) {
    if (minimizeBox) {
        AppendMenu(MF_STRING, SC_MINIMIZE, QStringLiteral("Mi&nimaliseren"));
        AppendMenu(MF_SEPARATOR);
    }
    AppendMenu(MF_STRING, SC_CLOSE, QStringLiteral("&Sluiten\tAlt+F4"));
}

void SystemMenu::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (flags & MF_SEPARATOR) {
        menu_.addSeparator();
        return;
    }
    QAction* action = menu_.addAction(text);
    action->setData(id);
    // Connected in the menu's context, so the connection ends with the menu.
    QObject::connect(action, &QAction::triggered, &menu_, [this, id] { send_(id); });
}
