/*
 * Parses argument lists with CommandLine and checks what Answer writes to the two streams and
 * returns, along with the flags StartWithDefaults and AsksOnlyForText. The fixture names the
 * application Vistamat 1.1 for each test, because the version and error texts quote that name.
 * Afterwards it puts the previous name and version back.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
struct CommandLineCase {
    const char* name;
    QStringList arguments; // after the program's path
    // No status means the program goes on to run; otherwise it is Answer's exit status: 0 after
    // help or version, 2 after a mistake.
    std::optional<int> status;
    bool defaults;
    bool onlyText;
    const char* out; // contained in the standard output ("" for none at all)
    const char* err; // contained in the error output ("" for none at all)
};

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setApplicationName(QStringLiteral("Vistamat"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
    }
    void TearDown() override {
        QCoreApplication::setApplicationName(name_);
        QCoreApplication::setApplicationVersion(version_);
    }

private:
    // Member initialisers run before SetUp, so these keep the name and version in force before the
    // test.
    QString name_ = QCoreApplication::applicationName();
    QString version_ = QCoreApplication::applicationVersion();
};

// An empty expectation demands an empty stream; any other only has to occur somewhere in it.
void ExpectText(const QString& text, const char* expected) {
    if (*expected == '\0') {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    } else {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << text.toStdString();
    }
}

TEST_F(CommandLineTest, AnswersHelpVersionAndMistakesAndRunsOtherwise) {
    // A mistake anywhere gives status 2 even with --help present, and after "--" a word such as
    // "--help" counts as an unexpected argument.
    const CommandLineCase cases[] = {
        {"nothing: the program runs", {}, std::nullopt, false, false, "", ""},
        {"defaults", {"--standaardwaarden"}, std::nullopt, true, false, "", ""},
        {"help, long", {"--help"}, 0, false, true, "Toont deze hulp.", ""},
        {"help, short", {"-h"}, 0, false, true, "-v, --version       Toont de versie.", ""},
        {"help beside the defaults",
         {"--standaardwaarden", "-h"},
         0,
         true,
         true,
         "  --standaardwaarden  Start met de ingebouwde standaardwaarden",
         ""},
        {"version, long", {"--version"}, 0, false, true, "Vistamat 1.1\n", ""},
        {"version, short", {"-v"}, 0, false, true, "Vistamat 1.1\n", ""},
        {"unknown option", {"--onzin"}, 2, false, false, "", "Vistamat: "},
        {"unknown option names it", {"--standaard"}, 2, false, false, "", "'standaard'"},
        {"a mistake beats help", {"--help", "--onzin"}, 2, false, false, "", "'onzin'"},
        {"a value where none belongs",
         {"--standaardwaarden=ja"},
         2,
         false,
         false,
         "",
         "standaardwaarden"},
        {"an argument",
         {"dia.bmp"},
         2,
         false,
         false,
         "",
         "Vistamat: Onverwacht argument: 'dia.bmp'.\n"},
        {"help after the end of the options is an argument",
         {"--", "--help"},
         2,
         false,
         false,
         "",
         "Onverwacht argument: '--help'."},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first list element stands for the program's path, as in argv; the cases list only
        // what follows it.
        const CommandLine commandLine(QStringList{"/usr/libexec/vistamat/Vistamat"} + c.arguments);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        EXPECT_EQ(commandLine.Answer(outStream, errStream), c.status);
        // QTextStream buffers its output, so the strings are complete only after flush.
        outStream.flush();
        errStream.flush();
        ExpectText(out, c.out);
        ExpectText(err, c.err);
        EXPECT_EQ(commandLine.StartWithDefaults(), c.defaults);
        EXPECT_EQ(commandLine.AsksOnlyForText(), c.onlyText);
    }
}
} // namespace
