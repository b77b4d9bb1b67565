#pragma once

#include "BmpWriter.h"
#include "CalculatorFixture.h"
#include "PictureFileDialog.h"
#include "PreviewGeometry.h"
#include "TempDir.h"

#include <QImage>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// The calculator with its file dialog answered by the test, BMP files in a temporary folder,
// and the preview read back as the user sees it.
class CalculatorPictureTest : public CalculatorTest {
protected:
    CalculatorPictureTest();
    ~CalculatorPictureTest() override;

    // A one-colour BMP (colour as 0xRRGGBB) or the file of bmp, under name in the folder:
    // its path in UTF-8. Folders on the way are made.
    std::string WriteBmp(const std::string& name, std::uint32_t colour);
    std::string WriteBmp(const std::string& name, const BmpFile& bmp);

    // Where the preview puts things for the state the window holds now (pane coordinates).
    PreviewGeometry Geometry() const;
    // The preview's frame as the window shows it, and one of its pixels in pane coordinates.
    QImage Shown() const;
    QRgb ShownAt(std::int64_t x, std::int64_t y) const;
    // Black pixels that the image rectangle shows: the prompt's letters.
    int BlackInImage() const;

    // A left click on the window at p in pane coordinates.
    void ClickPane(QPoint p);
    // Files dragged from a file manager and dropped on the window; whether the drag was taken.
    bool Drop(const std::vector<std::string>& paths);

    TempDir folder;
    std::optional<std::string> answer;       // what the file dialog answers
    std::vector<PictureDialogStart> dialogs; // where each file dialog started
    std::vector<QWidget*> owners;            // who owned each

private:
    PictureFileChooser previousChooser_;
};

inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
inline constexpr QRgb kGrey = qRgb(128, 128, 128);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
