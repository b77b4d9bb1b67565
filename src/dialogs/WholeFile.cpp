#include "WholeFile.h"

#include <QSaveFile>

bool WriteWholeFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // Unbuffered, a write that falls short says so here: a buffered one reports every byte
    // taken and loses the rest unseen when the buffer is flushed at the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            file.cancelWriting();
            return false;
        }
        done += static_cast<qsizetype>(written);
    }
    return file.commit();
}
