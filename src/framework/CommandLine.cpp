/*
 * Parses the framework's options once, in the constructor, and keeps only whether that parse
 * worked; every method after that reads the stored result. The caller asks AsksOnlyForText to
 * choose a run without a window system, then Answer to print help, version or an error with its
 * exit status, and reads StartWithDefaults only when Answer gave nothing. After a failed parse
 * only Answer reports anything, with status 2.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
// The exit status of a command line the program does not understand.
constexpr int kUsageError = 2;
} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Toont deze hulp.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Toont de versie.")),
      defaults_(QStringLiteral("standaardwaarden"),
                QStringLiteral("Start met de ingebouwde standaardwaarden in plaats van de "
                               "bewaarde instellingen; bij het sluiten vervangen ze de "
                               "bewaarde.")) {
    parser_.addOptions({help_, version_, defaults_});
    // parse reports a bad option such as --bogus through parsed_ instead of exiting, so the caller
    // still picks the stream and status.
    parsed_ = parser_.parse(arguments);
}

bool CommandLine::AsksOnlyForText() const {
    return parsed_ && parser_.positionalArguments().isEmpty() &&
           (parser_.isSet(help_) || parser_.isSet(version_));
}

std::optional<int> CommandLine::Answer(QTextStream& out, QTextStream& err) const {
    const QString name = QCoreApplication::applicationName();
    // A parse error wins over help: "-h --bogus" prints the error and answers 2.
    if (!parsed_) {
        err << name << ": " << parser_.errorText() << '\n';
        return kUsageError;
    }
    // Checked before help too, so "-h extra" answers 2 with the first stray argument named, not
    // the help text.
    if (!parser_.positionalArguments().isEmpty()) {
        err << name << ": "
            << QStringLiteral("Onverwacht argument: '%1'.")
                   .arg(parser_.positionalArguments().constFirst())
            << '\n';
        return kUsageError;
    }
    if (parser_.isSet(help_)) {
        out << parser_.helpText();
        return 0;
    }
    if (parser_.isSet(version_)) {
        out << name << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    return std::nullopt;
}

// A failed parse never starts from defaults, whatever options were given.
bool CommandLine::StartWithDefaults() const {
    return parsed_ && parser_.isSet(defaults_);
}
