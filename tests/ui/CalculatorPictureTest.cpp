/*
 * Tests how the preview gets its picture in three ways: from the file dialog opened by a press
 * inside the pane, from dropped files, and from the "Last Image File" setting at the start. Each
 * test reads the path kept by LastImagePath, the forced drawings recorded in dialog->redraws, and
 * the pixels shown. Each test that closes with Escape also reads the path stored then. A dropped
 * file that cannot be read keeps the old picture. A rejected file chosen in the dialog, or a
 * stored path that gives no picture, becomes the kept path and brings back the prompt, whose black
 * pixels BlackInImage counts.
 */
#include "PictureFixture.h"

#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace {

// Colours are written as 0xRRGGBB and turned into QRgb by Rgb below.
constexpr std::uint32_t kBlue = 0x3366cc;
constexpr std::uint32_t kOrange = 0xff8800;
constexpr std::uint32_t kGreen = 0x22aa44;

QRgb Rgb(std::uint32_t colour) {
    // Shifts bind tighter than &, so each channel is (colour >> n) & 0xff: 0x123456 gives 0x12,
    // 0x34, 0x56.
    return qRgb(colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff);
}

TEST_F(CalculatorPictureTest, APictureChosenInTheFileDialogFillsTheImage) {
    // The stored path need not exist. Only its folder and name, split apart, are expected as the
    // file dialog's starting point.
    store->SetText("Settings", "Last Image File", "/home/u/Bilder/dia.bmp");
    Open();
    answer = WriteBmp("blauw.bmp", kBlue);
    dialog->redraws.clear();
    ClickPane({40, 30});
    // dialogs records the start of each file dialog and owners its parent. answer is the path the
    // dialog gives back, as the LastImagePath check shows.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], (PictureDialogStart{"/home/u/Bilder", "dia.bmp"}));
    EXPECT_EQ(owners[0], dialog.get());
    EXPECT_EQ(dialog->LastImagePath(), *answer);
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{true}));
    const PreviewGeometry g = Geometry();
    EXPECT_EQ(ShownAt(g.x0, g.y0), Rgb(kBlue));
    EXPECT_EQ(ShownAt(g.cx, g.cy), Rgb(kBlue)) << "no prompt over a picture";

    // Cancelled, the dialog changes nothing.
    answer.reset();
    dialog->redraws.clear();
    ClickPane({40, 30});
    EXPECT_EQ(dialogs.size(), 2u);
    // The next dialog starts in the folder and at the name of the picture last chosen, not of the
    // stored path.
    EXPECT_EQ(dialogs[1].directory, folder.Path().string()) << "where the picture came from";
    EXPECT_EQ(dialogs[1].fileName, "blauw.bmp");
    EXPECT_TRUE(dialog->redraws.empty());
    EXPECT_EQ(ShownAt(g.cx, g.cy), Rgb(kBlue));
}

TEST_F(CalculatorPictureTest, OnlyAPressInsideThePaneOpensTheFileDialog) {
    Open();
    const QSize pane = dialog->GetDlgItem(IDC_PREVIEW)->size();
    const int w = pane.width(), h = pane.height();
    // The window's bottom-right corner, 2 pixels in, converted to pane coordinates by subtracting
    // the pane's position.
    const QPoint corner =
        dialog->rect().bottomRight() - QPoint(2, 2) - dialog->GetDlgItem(IDC_PREVIEW)->pos();
    const struct {
        const char* name;
        QPoint at; // pane coordinates
        bool opens;
    } presses[] = {
        {"top-left pixel", {0, 0}, true},
        {"bottom-right pixel", {w - 1, h - 1}, true},
        {"centre", {w / 2, h / 2}, true},
        {"column right of the pane", {w, 0}, false},
        {"row below the pane", {0, h}, false},
        {"left of the pane, on the surround", {-3, 10}, false},
        {"above the pane", {10, -1}, false},
        {"the window's far corner", corner, false},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        // Cleared per press, so each expectation counts only that press's dialog.
        dialogs.clear();
        ClickPane(press.at);
        EXPECT_EQ(dialogs.size(), press.opens ? 1u : 0u);
    }
    // answer is never set here, so even the presses that open a dialog cancel it and draw nothing.
    EXPECT_TRUE(dialog->redraws.empty()) << "cancelled or not opened: nothing drawn";
}

TEST_F(CalculatorPictureTest, ADropOfThreeFilesLoadsTheFirst) {
    Open();
    const std::string first = WriteBmp("een.bmp", kBlue);
    const std::vector<std::string> files{first, WriteBmp("twee.bmp", kOrange),
                                         WriteBmp("drie.bmp", kGreen)};
    dialog->redraws.clear();
    ASSERT_TRUE(Drop(files));
    EXPECT_EQ(dialog->LastImagePath(), first);
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{true}));
    const PreviewGeometry g = Geometry();
    EXPECT_EQ(ShownAt(g.cx, g.cy), Rgb(kBlue));

    // A file that cannot be read leaves the picture and its path; the redraw still comes.
    ASSERT_TRUE(Drop({folder.Utf8("weg.bmp"), files[1]}));
    EXPECT_EQ(dialog->LastImagePath(), first);
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{true, true}));
    EXPECT_EQ(ShownAt(g.cx, g.cy), Rgb(kBlue));
}

TEST_F(CalculatorPictureTest, TheLastPictureIsLoadedAgainAtTheNextStartAndFreedAtTheClose) {
    const std::string path = WriteBmp("vorige keer.bmp", kOrange);
    store->SetText("Settings", "Last Image File", path);
    Open();
    EXPECT_EQ(dialog->LastImagePath(), path);
    const PreviewGeometry g = Geometry();
    EXPECT_EQ(ShownAt(g.x0, g.y0), Rgb(kOrange));
    // No black pixels means no prompt over a loaded picture.
    EXPECT_EQ(BlackInImage(), 0);

    // Escape closes the calculator: the path is stored and the picture's buffer is released, with
    // capacity 0.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Stored("Last Image File"), path);
    EXPECT_EQ(dialog->Picture().pictureData, nullptr);
    EXPECT_EQ(dialog->Picture().pictureCapacity, 0);
    EXPECT_FALSE(dialog->Picture().pictureLoaded);
}

TEST_F(CalculatorPictureTest, ARejectedFileBecomesTheLastPathAndShowsThePrompt) {
    Open();
    // A good picture goes first, so the grey corner below shows the rejected file cleared it.
    ASSERT_TRUE(Drop({WriteBmp("goed.bmp", kGreen)}));
    const std::string rle =
        WriteBmp("rle.bmp", BmpFile{.width = 2, .height = 2, .bitCount = 8, .compression = 1});
    answer = rle;
    ClickPane({5, 5});
    EXPECT_EQ(dialog->LastImagePath(), rle);
    EXPECT_FALSE(dialog->Picture().pictureLoaded);
    const PreviewGeometry g = Geometry();
    EXPECT_EQ(ShownAt(g.x0, g.y0), kGrey);
    EXPECT_GT(BlackInImage(), 100) << "the prompt";
    Key(Qt::Key_Escape);
    EXPECT_EQ(Stored("Last Image File"), rle);
}

TEST_F(CalculatorPictureTest, AStoredPathThatGivesNoPictureShowsThePromptAndIsKept) {
    const std::string pipe = folder.Utf8("pijp.bmp");
    // Opening a FIFO for reading blocks until a writer comes, so the loader must never wait on
    // this path, or Open would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string picture = WriteBmp("echt.bmp", kBlue);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"no such file", folder.Utf8("weg.bmp")},
        {"a folder", folder.Utf8("")},
        {"a named pipe, never waited on", pipe},
        {"a wildcard", folder.Utf8("*.bmp")},
        {"a wildcard naming a real file", picture.substr(0, picture.size() - 5) + "?.bmp"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->SetText("Settings", "Last Image File", c.path);
        Open();
        EXPECT_EQ(dialog->LastImagePath(), c.path);
        EXPECT_FALSE(dialog->Picture().pictureLoaded);
        EXPECT_GT(BlackInImage(), 100) << "the prompt";
        Key(Qt::Key_Escape);
        EXPECT_EQ(Stored("Last Image File"), c.path);
    }
}

TEST_F(CalculatorPictureTest, ALongPathWithSpacesAndAccentsWorksOnEveryRoad) {
    // More than 260 characters: folders of 60, with spaces and letters beyond ASCII.
    const std::string folder60 = "Dia's van de reis naar Zuid-Frankrijk, één week in juni 1987";
    const std::string name = folder60 + "/" + folder60 + "/" + folder60 + "/" + folder60 +
                             "/ß ø 漢字 beeld nummer één.bmp";
    const std::string path = WriteBmp(name, kGreen);
    // Four folders of 60 characters plus the name exceed 260 bytes, checked here before any road
    // is tried.
    ASSERT_GT(path.size(), 260u);

    const struct {
        const char* road;
        std::function<void()> load;
    } roads[] = {
        {"drop",
         [&] {
             Open();
             ASSERT_TRUE(Drop({path}));
         }},
        {"file dialog",
         [&] {
             Open();
             answer = path;
             ClickPane({5, 5});
         }},
        {"settings",
         [&] {
             store->SetText("Settings", "Last Image File", path);
             Open();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Removing the setting first keeps the road before from loading this path at Open and
        // passing a road that does not work.
        store->Remove("Settings", "Last Image File");
        road.load();
        EXPECT_EQ(dialog->LastImagePath(), path);
        const PreviewGeometry g = Geometry();
        EXPECT_EQ(ShownAt(g.cx, g.cy), Rgb(kGreen));
        Key(Qt::Key_Escape);
        EXPECT_EQ(Stored("Last Image File"), path);
    }
}

} // namespace
