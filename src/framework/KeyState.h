#pragma once

#include <Qt>
#include <functional>

// The keyboard modifiers held right now, read from the window system rather than from
// the event being handled ("asynchronous key state": Shift at start-up, Ctrl at a click).
Qt::KeyboardModifiers AsyncKeyModifiers();

// Replaces where AsyncKeyModifiers reads from; an empty function restores the window
// system. Answers the previous source. For tests.
using KeyStateSource = std::function<Qt::KeyboardModifiers()>;
KeyStateSource SetKeyStateSource(KeyStateSource source);
