/*
 * Checks QSettingsProfileStore on real files. The fixture points XDG_CONFIG_HOME at a temporary
 * folder, so each store's file lies at Folder()/application.conf there. Tests write with
 * SaveSettings and read back with LoadSettings through FromDisk, which copies the file to a fresh
 * name because QSettings caches what it has read in the process. PermissionsEnforced and
 * FileSizeLimit make writes fail for the length of a scope and undo this in their destructors. The
 * cases cover folder creation, round trips, damaged and truncated files, a read-only folder, a
 * cut-off write, one file per application and two saving processes.
 */
#include "QSettingsProfileStore.h"
#include "SampleSettings.h"
#include "SettingsSection.h"
#include "TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <linux/capability.h>
#include <memory>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The organisation name, after which the store's folder is named.
const QString organisation = QStringLiteral("AV Holvaro");

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // These assertions return only from this helper. The calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Root passes every permission check; a read-only folder must stop it all the same. Drops
// the file-permission overrides from this thread's effective capabilities for a while.
class PermissionsEnforced {
public:
    // A non-root user is already held to file permissions. For root, if reading the capabilities
    // fails, enforced_ stays false and the test skips.
    PermissionsEnforced() {
        if (geteuid() != 0) {
            enforced_ = true;
            return;
        }
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // Version 3 capabilities come in two 32-bit words, covering capabilities 0 to 63.
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        // Only a successful drop is undone in the destructor.
        dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
        enforced_ = dropped_;
    }
    ~PermissionsEnforced() {
        if (dropped_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;
    bool Enforced() const { return enforced_; }

private:
    // A pid of 0 names the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
    bool enforced_ = false;
};

// Files of this process may not grow beyond the limit for a while: a write is cut off
// there, as if the disk were full or the program were killed while writing.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Only the soft limit changes and the hard limit is kept, so the old limit can be
        // restored.
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write fails instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

class QSettingsProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whether the variable was set is kept apart from its value, so TearDown can tell unset
        // from set to empty.
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home()));
    }

    void TearDown() override {
        // Gives the folder back its write permission, which a test may have taken away.
        QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", savedConfigHome_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString Home() const { return QString::fromStdString(home_.Path().string()); }
    QString Folder() const { return Home() + QStringLiteral("/AV Holvaro"); }
    QString FileOf(const QString& application) const {
        return Folder() + '/' + application + QStringLiteral(".conf");
    }
    QStringList FolderEntries() const {
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static void Save(const QString& application, const ProjectionState& state,
                     const std::string& path) {
        QSettingsProfileStore store(organisation, application);
        SaveSettings(store, state, path);
    }

    // A store that reads the application's file as it is on disk now. (QSettings keeps
    // what it read or wrote in a process-wide cache, so the bytes go to a file of their own.)
    std::unique_ptr<QSettingsProfileStore> FromDisk(const QString& application) {
        // Names run disk-1, disk-2 and so on. None has been opened in this process, so QSettings
        // reads it from disk, and QFile::copy never meets an existing file.
        const QString copy = QStringLiteral("disk-%1").arg(++copies_);
        QFile::copy(FileOf(application), FileOf(copy));
        return std::make_unique<QSettingsProfileStore>(organisation, copy);
    }

    static ProjectionState Load(const ProfileStore& store, std::string& path) {
        ProjectionState state;
        LoadSettings(store, state, path);
        return state;
    }

    TempDir home_;
    int copies_ = 0;
    bool hadConfigHome_ = false;
    QByteArray savedConfigHome_;
};

// Constructing the store creates nothing. Loading creates the folder but no file, and saving
// writes the one file.
TEST_F(QSettingsProfileStoreTest, FirstReadCreatesTheFolderAndSaveWritesTheFile) {
    QSettingsProfileStore store(organisation, QStringLiteral("Vistamat"));
    EXPECT_EQ(store.Location(), FileOf(QStringLiteral("Vistamat")));
    EXPECT_FALSE(QDir(Folder()).exists());

    ProjectionState state;
    std::string path;
    LoadSettings(store, state, path);
    EXPECT_TRUE(QDir(Folder()).exists());
    EXPECT_TRUE(FolderEntries().isEmpty());

    SaveSettings(store, state, path);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Vistamat.conf")});
    EXPECT_TRUE(store.Sync());
}

TEST_F(QSettingsProfileStoreTest, SaveThenLoadGivesTheSameState) {
    Save(QStringLiteral("Vistamat"), SampleState(), samplePath);
    std::string path;
    const ProjectionState loaded = Load(*FromDisk(QStringLiteral("Vistamat")), path);
    ExpectSameStoredValues(loaded, SampleState());
    EXPECT_EQ(path, samplePath);
}

TEST_F(QSettingsProfileStoreTest, TextsComeBackAsWritten) {
    // These texts are shaped like the file's own syntax (group headers, quotes, backslashes,
    // separators, control characters), plus non-ASCII text.
    for (const char* text :
         {"", "@ByteArray(x)", "@@", " leading and trailing ", "C:\\Dia's\\a;b=c,d.bmp",
          "\"quoted\"", "line\nbreak\ttab", "Ünïcödé 日本 🙂", "[Settings]"}) {
        SCOPED_TRACE(text);
        {
            QSettingsProfileStore store(organisation, QStringLiteral("Vistamat"));
            store.WriteString("Settings", "Last Image File", text);
            ASSERT_TRUE(store.Sync());
        }
        EXPECT_EQ(FromDisk(QStringLiteral("Vistamat"))->ReadString("Settings", "Last Image File"),
                  text);
    }
}

TEST_F(QSettingsProfileStoreTest, DamagedFileGivesDefaultsWhereUnreadableAndIsRewrittenClean) {
    QDir().mkpath(Folder());
    // Each line is damaged differently: trailing letters, a comma decimal, raw bytes, a line with
    // no equals sign, a number beyond 32 bits, an unterminated quote, a bad escape and an unclosed
    // group header. Only the focal length and the negative lens slot are read as written; the rest
    // take the defaults checked below.
    const char damaged[] = "[Settings]\n"
                           "Focal%20Length=850\n"
                           "Distance=12abc\n"
                           "Slide%20Width=1,5\n"
                           "\x01\x02\xff\xfe a line without an equals sign\n"
                           "Screen%20Width=\xff\xfe\0\x01\n"
                           "Max%20Distance=99999999999\n"
                           "Lens%20Pos%2003=-7\n"
                           "Last%20Image%20File=\"/home/jan/half a pa\n"
                           "Result%20Type=\"\\q\"\n"
                           "[Other\n"
                           "Lens%20Raster=0\n";
    // The byte count leaves out the closing NUL. The text holds a NUL of its own, where a plain
    // char pointer would stop.
    WriteBytes(FileOf(QStringLiteral("Vistamat")), QByteArray(damaged, sizeof damaged - 1));

    ProjectionState state;
    // Starting from a stale path shows that loading replaces it, here with empty text.
    std::string path = "stale.bmp";
    {
        QSettingsProfileStore store(organisation, QStringLiteral("Vistamat"));
        LoadSettings(store, state, path);
        // The stored 850 comes back as a focal length of 85.0.
        EXPECT_DOUBLE_EQ(state.focalLength, 85.0);
        EXPECT_DOUBLE_EQ(state.distance, 7.0);
        EXPECT_DOUBLE_EQ(state.slideWidth, 34.8);
        EXPECT_DOUBLE_EQ(state.screenWidth, 3.0);
        EXPECT_EQ(state.distanceMax, 5000);
        EXPECT_EQ(state.lensRaster.lenses[3], -7);
        EXPECT_EQ(state.resultType, ResultImageWidth);
        EXPECT_EQ(state.lensRaster.snapEnabled, 1);
        EXPECT_EQ(path, "");
        SaveSettings(store, state, path);
        EXPECT_TRUE(store.Sync());
    }

    // The file saved afterwards holds none of the damaged text, and reading it gives back the
    // loaded state.
    const QByteArray rewritten = Bytes(FileOf(QStringLiteral("Vistamat")));
    EXPECT_FALSE(rewritten.contains("without an equals sign"));
    EXPECT_FALSE(rewritten.contains('\x01'));
    EXPECT_FALSE(rewritten.contains("half a pa"));
    std::string rereadPath = "stale.bmp";
    ExpectSameStoredValues(Load(*FromDisk(QStringLiteral("Vistamat")), rereadPath), state);
    EXPECT_EQ(rereadPath, "");
}

TEST_F(QSettingsProfileStoreTest, TruncatedFileKeepsWhatIsWholeAndDefaultsTheRest) {
    Save(QStringLiteral("Vistamat"), SampleState(), samplePath);
    QByteArray bytes = Bytes(FileOf(QStringLiteral("Vistamat")));
    // The cut leaves the key for slot 06 with no value and drops everything after it.
    const QByteArray cut = "Lens%20Pos%2006=";
    const qsizetype at = bytes.indexOf(cut);
    ASSERT_GE(at, 0);
    bytes.truncate(at + cut.size());
    WriteBytes(FileOf(QStringLiteral("Vistamat")), bytes);

    std::string path;
    const ProjectionState loaded = Load(*FromDisk(QStringLiteral("Vistamat")), path);
    const ProjectionState sample = SampleState();
    EXPECT_EQ(loaded.focalLength, sample.focalLength);
    EXPECT_EQ(loaded.distance, sample.distance);
    EXPECT_EQ(path, samplePath);
    for (int i = 0; i < LensRasterSlots; ++i) {
        SCOPED_TRACE(i);
        // Slots 0 to 5 precede the cut and keep the sample's values. Slot 6 onwards gets the
        // defaults.
        EXPECT_EQ(loaded.lensRaster.lenses[i],
                  i < 6 ? sample.lensRaster.lenses[i] : LensRaster::defaultSlots[i]);
    }
    // Keys written after the cut fall back to their defaults too.
    EXPECT_EQ(loaded.lensRaster.snapEnabled, 1);
    EXPECT_EQ(loaded.resultType, ResultImageWidth);
    EXPECT_DOUBLE_EQ(loaded.screenWidth, 3.0);
    EXPECT_DOUBLE_EQ(loaded.slideHeight, 23.4);
}

TEST_F(QSettingsProfileStoreTest, ReadOnlyFolderFailsSilentlyAndKeepsTheOldFile) {
    Save(QStringLiteral("Vistamat"), SampleState(), samplePath);
    const QByteArray before = Bytes(FileOf(QStringLiteral("Vistamat")));
    ASSERT_FALSE(before.isEmpty());
    // With only read and search permission, no file can be created or replaced in the folder.
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner));

    PermissionsEnforced enforced;
    if (!enforced.Enforced())
        GTEST_SKIP() << "cannot give up the permission overrides of root here";
    QSettingsProfileStore store(organisation, QStringLiteral("Vistamat"));
    std::string path;
    // Reading still works from the read-only folder.
    ProjectionState state = Load(store, path);
    ExpectSameStoredValues(state, SampleState());
    state.focalLength = 50.0;
    SaveSettings(store, state, "other.bmp");
    // Sync reports the failure. The old bytes stay, and no other file is left in the folder.
    EXPECT_FALSE(store.Sync());
    EXPECT_EQ(Bytes(FileOf(QStringLiteral("Vistamat"))), before);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Vistamat.conf")});
}

TEST_F(QSettingsProfileStoreTest, WriteCutOffMidwayKeepsTheOldFile) {
    Save(QStringLiteral("Vistamat"), SampleState(), samplePath);
    const QByteArray before = Bytes(FileOf(QStringLiteral("Vistamat")));
    ASSERT_GT(before.size(), 400);

    QSettingsProfileStore store(organisation, QStringLiteral("Vistamat"));
    ProjectionState state;
    state.lensRaster.lenses.fill(1234);
    {
        // The limit is half the old file's size, so the new content cannot be written in full.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() / 2));
        SaveSettings(store, state, std::string(100, 'x'));
        EXPECT_FALSE(store.Sync());
    }
    // Once the limit is lifted, the old file is unchanged and nothing else is in the folder.
    EXPECT_EQ(Bytes(FileOf(QStringLiteral("Vistamat"))), before);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Vistamat.conf")});
}

TEST_F(QSettingsProfileStoreTest, EachApplicationNameHasItsOwnFile) {
    ProjectionState other;
    other.focalLength = 50.0;
    Save(QStringLiteral("Vistamat"), SampleState(), samplePath);
    // Two application names give two files in the same folder, and each is read back on its own.
    Save(QStringLiteral("Diaprojectie"), other, "b.bmp");

    std::string path;
    ExpectSameStoredValues(Load(*FromDisk(QStringLiteral("Vistamat")), path), SampleState());
    EXPECT_EQ(path, samplePath);
    EXPECT_DOUBLE_EQ(Load(*FromDisk(QStringLiteral("Diaprojectie")), path).focalLength, 50.0);
    EXPECT_EQ(path, "b.bmp");
}

TEST_F(QSettingsProfileStoreTest, OfTwoRunningCopiesTheLastToSaveWinsEveryKey) {
    QSettingsProfileStore later(organisation, QStringLiteral("Vistamat"));
    std::string laterPath;
    // This store reads the file before the other process saves.
    ProjectionState laterState = Load(later, laterPath);
    laterPath = "later.bmp";

    // The other copy, a process of its own, saves first.
    const pid_t other = fork();
    ASSERT_NE(other, -1);
    // The child writes with a store of its own and leaves through _exit, which skips the exit
    // handlers and stdio flushing it inherited from the parent.
    if (other == 0) {
        QSettingsProfileStore first(organisation, QStringLiteral("Vistamat"));
        SaveSettings(first, SampleState(), samplePath);
        _exit(first.Sync() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The child's save reached the file, with its focal length written as 1350.
    ASSERT_TRUE(Bytes(FileOf(QStringLiteral("Vistamat"))).contains("Focal%20Length=1350"));

    // Saving from the store loaded earlier rewrites every key, so rereading gives exactly
    // laterState.
    SaveSettings(later, laterState, laterPath);
    std::string path;
    ExpectSameStoredValues(Load(*FromDisk(QStringLiteral("Vistamat")), path), laterState);
    EXPECT_EQ(path, laterPath);
}

} // namespace
