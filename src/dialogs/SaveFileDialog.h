#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What a save-file dialog asks: its title, the file type offered ("CSV-bestanden (*.csv)"),
// the suffix added to a name without one, and the name proposed.
struct SaveFileRequest {
    QString caption;
    QString filter;
    QString suffix;
    QString proposedName;
};

// Asks the user where to save, in a modal Qt file dialog owned by owner (Dutch with the
// program's translations): the chosen path, or nothing when the user cancels.
std::optional<QString> ChooseSaveFile(QWidget* owner, const SaveFileRequest& request);

// Replaces the dialog with a function that answers in its place (for tests, which must not
// block); an empty function restores the dialog. Answers the previous chooser.
using SaveFileChooser =
    std::function<std::optional<QString>(QWidget* owner, const SaveFileRequest& request)>;
SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser);
