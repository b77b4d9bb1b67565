#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

// The text of a settings file: UTF-8 lines, "[Section]" headers, "Key=value" lines, ';' or
// '#' comments; keys before any header, or under "[]", are at the top level. Section and key names
// escape every byte outside A-Z, a-z, 0-9, '-', '_' and '.' as %XX. Integers are written bare;
// texts in double quotes, escaping '\' and '"' and control characters (\n, \r, \t, \xHH). Map keys
// are "Section/Key".

// Every well-formed line; damaged lines (no '=', broken header, unterminated or badly
// escaped text) are skipped, and keys under a broken header are skipped with it. Values
// are texts.
QSettings::SettingsMap ParseSettingsFile(QByteArrayView text);

// Sections in name order, keys in name order within them.
QByteArray FormatSettingsFile(const QSettings::SettingsMap& values);
