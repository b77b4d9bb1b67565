#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MessageBoxIcon { None, Information, Exclamation, Error, Question };

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// A modal message box with an OK button, owned by owner, captioned with the application
// name. Answers IDOK.
int AfxMessageBox(QWidget* owner, const QString& text,
                  MessageBoxIcon icon = MessageBoxIcon::Exclamation);

// Replaces the message box with a function that answers in its place (for tests that must
// not block); an empty function restores the real box. Answers the previous hook.
using MessageBoxHook = std::function<int(QWidget* owner, const QString& text,
                                         const QString& caption, MessageBoxIcon icon)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
