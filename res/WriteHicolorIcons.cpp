/*
 * Writes one PNG of the program icon for each size argument into a hicolor-style folder tree. It
 * stops with exit code 2 on a bad size and 1 on a write failure.
 */
#include "AppIcon.h"

#include <QDir>
#include <QString>
#include <cstdio>

// Writes the program icon as a freedesktop hicolor theme: for every size n given,
// <folder>/<n>x<n>/apps/vistamat.png. Used by the build.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        // A text that is not an integer, or a size below 1, yields a null image and stops the run;
        // files written for earlier sizes stay.
        const QImage image = isNumber ? LoadAppIconImage(size) : QImage();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        // Both %2 markers take the size: folder out and size 48 give out/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QStringLiteral("/vistamat.png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
