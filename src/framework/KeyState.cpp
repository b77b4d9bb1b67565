/*
 * The replaceable source lives in a function-local static, and while it is empty the modifiers
 * come from the window system.
 */
#include "KeyState.h"

#include <QGuiApplication>
#include <utility>

namespace {
KeyStateSource& Source() {
    static KeyStateSource source;
    return source;
}
} // namespace

Qt::KeyboardModifiers AsyncKeyModifiers() {
    if (Source()) {
        return Source()();
    }
    return QGuiApplication::queryKeyboardModifiers();
}

KeyStateSource SetKeyStateSource(KeyStateSource source) {
    return std::exchange(Source(), std::move(source));
}
