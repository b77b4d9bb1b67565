/*
 * Tests how the picture file dialog's start is worked out and how MakePictureFileDialog configures
 * the dialog. PictureDialogStartOf splits a last-used path into folder and file name. The fixture
 * points XDG_CONFIG_HOME at a temporary folder whose user-dirs.dirs names a pictures folder, so
 * the fallback folders are known to the test. It restores the variable's earlier state afterwards.
 */
#include "PictureFileDialog.h"
#include "TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A path is split at whichever of '\\' or '/' comes last, so "D:\\dia's/zomer 1987\\één.bmp" gives
// the folder "D:\\dia's/zomer 1987". A lone root keeps "/" as its folder, while "C:\\slide.bmp"
// gives "C:". A trailing separator leaves an empty file name, and no separator leaves an empty
// folder. The 300-character name checks that long paths are not cut.
TEST(PictureDialogStart, SplitsTheLastPathAtItsLastSeparator) {
    const std::string deep = "/media/dia/" + std::string(300, 'x');
    const struct {
        std::string last;
        PictureDialogStart start;
    } cases[] = {
        {"C:\\Pictures\\slide.bmp", {"C:\\Pictures", "slide.bmp"}},
        {"slide.bmp", {"", "slide.bmp"}},
        {"C:\\slide.bmp", {"C:", "slide.bmp"}},
        {"/home/u/Bilder/dia.bmp", {"/home/u/Bilder", "dia.bmp"}},
        {"", {"", ""}},
        {"/dia.bmp", {"/", "dia.bmp"}},
        {"/home/u/Bilder/", {"/home/u/Bilder", ""}},
        {"D:\\dia's/zomer 1987\\één.bmp", {"D:\\dia's/zomer 1987", "één.bmp"}},
        {deep + "/dia.bmp", {deep, "dia.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        EXPECT_EQ(PictureDialogStartOf(c.last), c.start);
    }
}

// The user's pictures folder named through the desktop's folder list ($XDG_CONFIG_HOME/
// user-dirs.dirs) in a folder of the test's own, for as long as the fixture lives.
class PictureFileDialogTest : public ::testing::Test {
protected:
    // config is declared before pictures, so config.Path() already exists when pictures is
    // initialised. The folder list is written before XDG_CONFIG_HOME points at it.
    PictureFileDialogTest() : previousConfig_(qgetenv("XDG_CONFIG_HOME")) {
        std::filesystem::create_directories(pictures);
        std::ofstream(config.Path() / "user-dirs.dirs")
            << "XDG_PICTURES_DIR=\"" << pictures.string() << "\"\n";
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path().string()));
    }
    ~PictureFileDialogTest() override {
        // qgetenv gives a null array only when the variable was unset. An unset variable stays
        // unset rather than becoming empty.
        if (previousConfig_.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", previousConfig_);
        }
    }

    TempDir config;
    const std::filesystem::path pictures = config.Path() / "Afbeeldingen";

private:
    QByteArray previousConfig_;
};

TEST_F(PictureFileDialogTest, OffersPicturesFromTheStartFolderWithTheFileNameSelected) {
    TempDir folder;
    const QString here = QDir(QString::fromStdString(folder.Utf8(""))).absolutePath();
    const QString picturesFolder = QString::fromStdString(pictures.string());
    const QString current = QDir::currentPath();
    const struct {
        const char* name;
        PictureDialogStart start;
        bool picturesFolderExists;
        QString directory;
    } cases[] = {
        {"folder of the last picture", {folder.Utf8(""), "slide.bmp"}, true, here},
        {"no folder: the pictures folder", {"", "slide.bmp"}, true, picturesFolder},
        {"a folder from another system: the pictures folder",
         {"C:", "slide.bmp"},
         true,
         picturesFolder},
        {"no folder and no pictures folder: the home folder",
         {"", "slide.bmp"},
         false,
         QDir::homePath()},
    };
    QWidget owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pictures folder is removed and never recreated, so the case that needs it missing
        // must stay last. remove succeeds here because the folder is empty.
        if (!c.picturesFolderExists) {
            std::filesystem::remove(pictures);
        }
        const auto dialog = MakePictureFileDialog(&owner, c.start);
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(
            dialog->nameFilters(),
            (QStringList{
                QStringLiteral("Afbeeldingen (*.bmp *.jpg *.jpeg *.png *.tif *.tiff *.webp *.gif)"),
                QStringLiteral("Windows Bitmaps (*.bmp)"), QStringLiteral("Alle bestanden (*)")}));
        EXPECT_EQ(dialog->selectedNameFilter(), dialog->nameFilters().front());
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("bmp"));
        // The dialog opens in the expected folder, and the file name is preselected in it, as in
        // "<folder>/slide.bmp".
        EXPECT_EQ(dialog->directory().absolutePath(), c.directory);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{c.directory + QStringLiteral("/slide.bmp")});
    }
    // Making the dialogs must not change the process's working folder.
    EXPECT_EQ(QDir::currentPath(), current) << "the process keeps its current folder";
}

} // namespace
