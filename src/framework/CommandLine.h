#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

class QTextStream;

// The options every program of this framework takes: -h/--help, -v/--version, and
// --standaardwaarden, which starts a run from the built-in defaults instead of the stored
// settings, as Shift held at the start does (a desktop that shows a program no keys before
// its window has the keyboard, such as Wayland, cannot offer that Shift).
class CommandLine {
public:
    // Reads the arguments, the program's own path first.
    explicit CommandLine(const QStringList& arguments);

    // Help or version asked for without a mistake: answered without a window system.
    bool AsksOnlyForText() const;
    // Prints the help, the version or what is wrong with the command line, and answers
    // the exit status; nothing when the program is to run.
    std::optional<int> Answer(QTextStream& out, QTextStream& err) const;

    bool StartWithDefaults() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption defaults_;
    bool parsed_ = false;
};
