#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

// Where the open-file dialog for a picture starts: a folder and the file name shown in it.
struct PictureDialogStart {
    std::string directory; // UTF-8; empty: the user's pictures folder
    std::string fileName;  // UTF-8

    bool operator==(const PictureDialogStart&) const = default;
};

// The last picture's path split at its last separator: '/' or, for a path stored on
// Windows, '\'. Without a separator the whole text is the file name and the dialog starts
// in the user's pictures folder; a separator at the start leaves the root folder.
PictureDialogStart PictureDialogStartOf(const std::string& lastImagePath);

// The open dialog's file types: every picture format first, then Windows bitmaps, then all
// files (the format is read from a file's content, not its name).
QStringList PictureNameFilters();

// The open-file dialog for pictures, owned by owner, set up at start but not shown.
std::unique_ptr<QFileDialog> MakePictureFileDialog(QWidget* owner, const PictureDialogStart& start);

// Asks the user for a picture file in a modal dialog owned by owner: the chosen file's full path
// (UTF-8), or nothing when the user cancels.
std::optional<std::string> ChoosePictureFile(QWidget* owner, const PictureDialogStart& start);

// Replaces the dialog that ChoosePictureFile shows with a function that answers in its place
// (for tests, which must not block); an empty function restores the dialog. Answers the
// previous chooser.
using PictureFileChooser =
    std::function<std::optional<std::string>(QWidget* owner, const PictureDialogStart& start)>;
PictureFileChooser SetPictureFileChooser(PictureFileChooser chooser);
