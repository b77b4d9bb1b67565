#pragma once

#include <QMenu>
#include <functional>

inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

// The window menu a dialog offers as its context menu (the window manager owns the title
// bar's own menu): the dialog's standard items, then what the dialog appends. Choosing an
// item sends its command id to the dialog.
class SystemMenu {
public:
    SystemMenu(QWidget* owner, bool minimizeBox, std::function<void(unsigned id)> send);

    // A separator (MF_SEPARATOR) or a text item (MF_STRING) with command id; '&' marks the
    // access letter.
    void AppendMenu(unsigned flags, unsigned id = 0, const QString& text = {});

    QMenu& Menu() { return menu_; }

private:
    QMenu menu_;
    std::function<void(unsigned id)> send_;
};
