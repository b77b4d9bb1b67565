/*
 * Opens a path for reading only when what was opened is a regular file.
 */
#include "OpenPictureFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::unique_ptr<QFile> OpenPictureFile(const std::string& path) {
    auto file = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps the open of a pipe from waiting. fstat then checks the descriptor that was
    // actually opened, not the name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
#else
    file->setFileName(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!QFileInfo(*file).isFile() || !file->open(QIODevice::ReadOnly))
        return nullptr;
#endif
    return file;
}
