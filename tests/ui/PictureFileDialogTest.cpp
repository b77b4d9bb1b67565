#include "PictureFileDialog.h"
#include "TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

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

TEST(PictureFileDialog, OffersWindowsBitmapsFromTheStartFolderWithTheFileNameSelected) {
    TempDir folder;
    const QString here = QString::fromStdString(folder.Utf8(""));
    const QString current = QDir::currentPath();
    const struct {
        const char* name;
        PictureDialogStart start;
        QString directory;
    } cases[] = {
        {"folder of the last picture", {folder.Utf8(""), "slide.bmp"}, QDir(here).absolutePath()},
        {"no folder: the current one", {"", "slide.bmp"}, current},
        {"a folder from another system: the current one", {"C:", "slide.bmp"}, current},
    };
    QWidget owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = MakePictureFileDialog(&owner, c.start);
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Windows Bitmaps (*.bmp)")});
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("bmp"));
        EXPECT_EQ(dialog->directory().absolutePath(), c.directory);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{c.directory + QStringLiteral("/slide.bmp")});
    }
    EXPECT_EQ(QDir::currentPath(), current) << "the process keeps its current folder";
}

} // namespace
