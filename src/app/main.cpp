#include "CProjectionApp.h"

#include <QCoreApplication>

// The one application object, constructed before main runs.
CProjectionApp theApp;

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(VISTAMAT_VERSION));
    return AfxWinMain(argc, argv);
}
