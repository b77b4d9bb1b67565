#pragma once

#include <functional>

class CDialog;
class QObject;

// The result with which a modal dialog that a script left open is ended.
inline constexpr int kStuckResult = -99;

// Runs script on the modal dialog that the next call opens, once that dialog is the active
// window. A dialog still open after a few seconds is ended with kStuckResult, so a broken
// script fails its test instead of hanging it. The timers die with context.
void WhenModalOpens(QObject* context, std::function<void(CDialog&)> script);
