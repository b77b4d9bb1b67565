/*
 * Loads and installs Qt's Dutch translation into the running application, or answers none when
 * there is no application.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallDutchQtTexts() {
    auto* application = QCoreApplication::instance();
    if (!application) {
        return nullptr;
    }
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Otherwise the application would keep the unused translator as its child.
        delete translator;
        return nullptr;
    }
    return translator;
}
