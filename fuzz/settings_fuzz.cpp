// Any settings file: loading takes what can be read and the defaults for the rest, exactly
// as the same texts would give from any other store; saving then leaves a clean file that
// holds every key and reads back to exactly the state that was saved. The user's own lenses
// read from the same file are each usable, at most 50, and read back as they were saved.
#include "LensListSection.h"
#include "MemoryProfileStore.h"
#include "ProjectionState.h"
#include "QSettingsProfileStore.h"
#include "SettingsFileFormat.h"
#include "SettingsSection.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QString organisation = QStringLiteral("AV Holvaro");
QString configHome;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings_fuzz: %s\n", what);
        std::abort();
    }
}

bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameState(const ProjectionState& a, const ProjectionState& b) {
    return SameNumber(a.focalLength, b.focalLength) && SameNumber(a.distance, b.distance) &&
           SameNumber(a.imageWidth, b.imageWidth) && SameNumber(a.screenWidth, b.screenWidth) &&
           SameNumber(a.screenHeight, b.screenHeight) && SameNumber(a.slideWidth, b.slideWidth) &&
           SameNumber(a.slideHeight, b.slideHeight) && a.focalMax == b.focalMax &&
           a.distanceMax == b.distanceMax && a.imageWidthMax == b.imageWidthMax &&
           a.resultType == b.resultType && a.lensRaster.snapEnabled == b.lensRaster.snapEnabled &&
           a.lensRaster.lenses == b.lensRaster.lenses;
}

// The section's texts as a file holds them, in a store that reads them by the same rules.
MemoryProfileStore SectionOf(const QByteArray& fileText) {
    MemoryProfileStore store;
    const QString prefix = QString::fromUtf8(SettingsSection.data(), SettingsSection.size()) + '/';
    const QSettings::SettingsMap values = ParseSettingsFile(fileText);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key().startsWith(prefix))
            store.SetText(SettingsSection, it.key().sliced(prefix.size()).toStdString(),
                          it.value().toString().toStdString());
    return store;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Saving syncs the file to the disk; in memory that costs nothing.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QByteArray folder = base.toLocal8Bit() + "/vistamat-settings-fuzz-XXXXXX";
    Require(mkdtemp(folder.data()) != nullptr, "no temporary folder");
    configHome = QString::fromLocal8Bit(folder);
    setenv("XDG_CONFIG_HOME", folder.constData(), 1);
    std::atexit([] { QDir(configHome).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString application = QStringLiteral("Vistamat");
    const QString path = configHome + '/' + organisation + '/' + application + ".conf";
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QDir().mkpath(configHome + '/' + organisation);
    {
        // QSettings keeps the files it has read in a process-wide cache and trusts a file
        // whose size and time (in milliseconds) have not changed: every input gets a time
        // of its own, long before anything this process writes.
        static qint64 run = 0;
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(input) == input.size() &&
                    file.setFileTime(QDateTime::fromMSecsSinceEpoch(++run, Qt::UTC),
                                     QFileDevice::FileModificationTime),
                "cannot write the input file");
    }

    ProjectionState loaded;
    std::string loadedPath = "not read";
    OwnLensList lenses;
    {
        QSettingsProfileStore store(organisation, application);
        Require(store.Location() == path, "store reads another file");
        LoadSettings(store, loaded, loadedPath);

        ProjectionState expected;
        std::string expectedPath;
        LoadSettings(SectionOf(input), expected, expectedPath);
        Require(SameState(loaded, expected) && loadedPath == expectedPath,
                "loaded values differ from the file's texts and the defaults");

        lenses = LoadLensList(store, loaded.focalMax);
        Require(lenses.lenses.size() <= static_cast<std::size_t>(kMaxOwnLenses),
                "more lenses than the list holds");
        for (const OwnLens& lens : lenses.lenses)
            Require(CheckLens(lens, ProjectionState::focalMin,
                              std::max(loaded.focalMax, kStoredFocalCeiling)) == LensProblem::None,
                    "a lens the calculator cannot use was loaded");

        SaveSettings(store, loaded, loadedPath);
        SaveLensList(store, lenses);
        Require(store.Sync(), "saving failed");
    }

    const QByteArray written = Bytes(path);
    const QSettings::SettingsMap reread = ParseSettingsFile(written);
    Require(ParseSettingsFile(FormatSettingsFile(reread)) == reread,
            "the written file does not read back as it was written");
    // Every key a load reads is in the file, each integer as an integer.
    const MemoryProfileStore section = SectionOf(written);
    ProjectionState probe;
    std::string probePath;
    LoadSettings(section, probe, probePath);
    Require(SameState(probe, loaded) && probePath == loadedPath,
            "the written texts do not give the state that was saved");
    const std::vector<std::string> keys = section.ReadLog();
    Require(keys.size() == 32, "a load does not read 32 keys");
    for (const std::string& entry : keys) {
        const std::string key = entry.substr(SettingsSection.size() + 1);
        Require(section.Text(SettingsSection, key).has_value(),
                "a key is missing from the written file");
        if (key != "Last Image File")
            Require(section.ReadInteger(SettingsSection, key, 0) ==
                        section.ReadInteger(SettingsSection, key, 1),
                    "an integer is written as something else");
    }

    ProjectionState again;
    std::string againPath;
    {
        QSettingsProfileStore store(organisation, application);
        LoadSettings(store, again, againPath);
        Require(LoadLensList(store, again.focalMax) == lenses,
                "the written file does not load the lenses that were saved");
    }
    Require(SameState(again, loaded) && againPath == loadedPath,
            "the written file does not load the state that was saved");

    return 0;
}
