/*
 * Creates the three choice dialogs and the about box without a modal loop and saves an image of
 * each into the folder given on the command line. The exit code reports whether every image was
 * written.
 */
#include "AppIcon.h"
#include "CAboutDlg.h"
#include "COptionsDlg.h"
#include "CScreenSizeDlg.h"
#include "CSlideMountDlg.h"
#include "IconResources.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

// Writes a picture of each choice dialog and the about box as it opens, to compare the
// layout with the templates: dialog_snapshots <folder>.
int main(int argc, char** argv) {
    // Exits with 2 unless exactly one folder is given.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    RegisterIconResource(IDI_APPICON, [] { return LoadAppIcon(); });
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    auto snap = [&folder](CDialog& dialog, const char* name) {
        dialog.Create();
        // Lets the new window lay itself out and paint before it is grabbed.
        QApplication::processEvents();
        return dialog.grab().save(folder.filePath(QString::fromLatin1(name)));
    };
    CScreenSizeDlg screens;
    CSlideMountDlg mounts;
    COptionsDlg options;
    // The options dialog gets the default limits so that its fields are filled in the image.
    options.focalMax = 3000;
    options.distanceMax = 5000;
    options.imageWidthMax = 1500;
    options.snapEnabled = 1;
    CAboutDlg about;
    // The && chain stops at the first image that fails to save, and the exit code is then 1.
    const bool saved = snap(screens, "template130.png") && snap(mounts, "template131.png") &&
                       snap(options, "template132.png") && snap(about, "template100.png");
    return saved ? 0 : 1;
}
