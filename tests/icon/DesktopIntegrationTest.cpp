/*
 * Checks the desktop integration from outside the program. The desktop entry must pass the
 * validator, and the install script must put the entry, icons and launcher into a fresh temporary
 * prefix. The entry's Exec and Icon must resolve to an executable launcher and to PNGs whose
 * pixels match the app icon. The launcher must pass its arguments on unchanged, whether it is
 * started directly or through a symbolic link. The Execute helper runs each external command and
 * collects its merged output.
 */
#include "AppIcon.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

struct ProcessResult {
    int exitCode = -1;
    QString output; // standard output and error together
};

// Waits with no time limit. If the process fails to start or crashes, the result is -1 with Qt's
// error text; otherwise it holds the exit code and the combined output.
ProcessResult Execute(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, process.errorString()};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// The keys of the [Desktop Entry] group.
QHash<QString, QString> ReadDesktopEntry(const QString& path) {
    // An unreadable file gives an empty hash, and the callers then fail their isEmpty check.
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header switches inEntry, so keys of other groups are skipped even after
            // [Desktop Entry].
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.contains(QLatin1Char('='))) {
            // Splits at the first '=' only, so a value that itself contains '=' stays whole. A
            // repeated key keeps its last value.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

TEST(DesktopEntry, PassesTheValidator) {
    const QString validator = QStringLiteral(VISTAMAT_DESKTOP_FILE_VALIDATE);
    ASSERT_TRUE(QFileInfo(validator).isExecutable())
        << "desktop-file-validate is missing; scripts/install-deps.sh installs it";
    const ProcessResult run = Execute(validator, {QStringLiteral(VISTAMAT_DESKTOP_ENTRY)});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The output is searched too, so a reported error or warning fails the test even when the exit
    // code is 0.
    EXPECT_FALSE(run.output.contains(QLatin1String("error"))) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(QLatin1String("warning"))) << run.output.toStdString();
}

// The desktop files installed into a fresh prefix. Only their own install script runs: the
// program may not be built, and the build's install manifest stays untouched.
class Installed : public ::testing::Test {
protected:
    // Runs the install script alone through cmake -P with the prefix set to the temporary folder;
    // a failed run stops the test in SetUp.
    void SetUp() override {
        const ProcessResult run =
            Execute(QStringLiteral(VISTAMAT_CMAKE),
                    {QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + Prefix(), QStringLiteral("-P"),
                     QStringLiteral(VISTAMAT_DESKTOP_INSTALL_SCRIPT)});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    }

    QString Prefix() const { return QString::fromStdString(prefix.Path().string()); }
    QString Path(const QString& relative) const { return Prefix() + '/' + relative; }

    QString DataPath(const QString& relative) const {
        return Path(QStringLiteral(VISTAMAT_INSTALL_DATADIR "/") + relative);
    }

    TempDir prefix;
};

TEST_F(Installed, DesktopEntryNamesTheLauncherAndTheIcon) {
    const auto entry = ReadDesktopEntry(DataPath(QStringLiteral("applications/vistamat.desktop")));
    ASSERT_FALSE(entry.isEmpty());

    // The first space-separated word of Exec is the launcher name. For example, Exec=vistamat %F
    // gives vistamat, which must be executable in the prefix's bin folder.
    const QString launcher = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(
        QFileInfo(Path(QStringLiteral(VISTAMAT_INSTALL_BINDIR "/") + launcher)).isExecutable())
        << "Exec=" << launcher.toStdString();

    const QString icon = entry.value(QStringLiteral("Icon"));
    for (int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        // Both %1 take the size. For a size of 48 the path is icons/hicolor/48x48/apps/<Icon>.png,
        // and its pixels must equal the app icon image at that size.
        const QImage png(
            DataPath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon)));
        ASSERT_FALSE(png.isNull()) << "Icon=" << icon.toStdString();
        EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), LoadAppIconImage(size));
    }
}

TEST_F(Installed, IconThemeHoldsExactlyTheIconSizes) {
    QSet<QString> expected;
    for (int size : kAppIconSizes) {
        expected.insert(QStringLiteral("%1x%1").arg(size));
    }
    const QStringList found = QDir(DataPath(QStringLiteral("icons/hicolor")))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Comparing the sets fails on a missing size and on an extra folder alike.
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()), expected);
}

TEST_F(Installed, LauncherStartsTheProgramWithItsArguments) {
    // A stand-in for the program that reports how it was started.
    const QString program = Path(QStringLiteral(VISTAMAT_INSTALL_PROGRAMDIR "/Vistamat"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    QFile stub(program);
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    // The script prints the name it was run as, then each argument, each on its own line.
    stub.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\"\n");
    stub.close();
    ASSERT_TRUE(stub.setPermissions(stub.permissions() | QFile::ExeOwner));

    const QString launcher = Path(QStringLiteral(VISTAMAT_INSTALL_BINDIR "/vistamat"));
    const QString link = Path(QStringLiteral("elsewhere/vistamat"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
    ASSERT_TRUE(QFile::link(launcher, link));

    // A space, a "--", a literal "$HOME" and an empty string are all changed or dropped by any
    // launcher that splits or expands its arguments again.
    const QStringList arguments{QStringLiteral("two words"), QStringLiteral("--"),
                                QStringLiteral("$HOME"), QString()};
    // The link lives in another folder, so the program must be found from the launcher's resolved
    // location, not from the folder it was started in.
    for (const QString& start : {launcher, link}) {
        SCOPED_TRACE(start.toStdString());
        const ProcessResult run = Execute(start, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        QStringList lines = run.output.split(QLatin1Char('\n'));
        // The last line ends in a newline, so the split leaves one empty element at the end.
        ASSERT_EQ(lines.takeLast(), QString());
        ASSERT_FALSE(lines.isEmpty());
        // The program may be reached through a different but equivalent path, so both sides are
        // made canonical.
        EXPECT_EQ(QFileInfo(lines.takeFirst()).canonicalFilePath(),
                  QFileInfo(program).canonicalFilePath());
        EXPECT_EQ(lines, arguments);
    }
}

} // namespace
