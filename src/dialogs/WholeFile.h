#pragma once

#include <QByteArrayView>
#include <QString>

// Writes bytes as the file at path, through a new file beside it that takes the old one's
// place only when every byte is written: a full disk, a file size limit or a folder that
// cannot be written leaves a file that was there as it was. False when the file is not
// written.
bool WriteWholeFile(const QString& path, QByteArrayView bytes);
