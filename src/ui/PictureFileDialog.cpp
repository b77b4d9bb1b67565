/*
 * Lets the user pick a picture file. ChoosePictureFile either asks the replaceable chooser held in
 * a function-local static, or builds and runs the Qt dialog that MakePictureFileDialog sets up.
 * That dialog starts in the folder and file name that PictureDialogStartOf splits from the last
 * path. SetPictureFileChooser swaps the chooser so tests can answer without a blocking dialog.
 */
#include "PictureFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

namespace {

// Created empty on first use; while it stays empty the real dialog is shown.
PictureFileChooser& Chooser() {
    static PictureFileChooser chooser;
    return chooser;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The user's pictures folder, or the home folder when there is none.
QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

QStringList PictureNameFilters() {
    return {QStringLiteral("Afbeeldingen (*.bmp *.jpg *.jpeg *.png *.tif *.tiff *.webp *.gif)"),
            QStringLiteral("Windows Bitmaps (*.bmp)"), QStringLiteral("Alle bestanden (*)")};
}

PictureDialogStart PictureDialogStartOf(const std::string& lastImagePath) {
    const std::size_t separator = lastImagePath.find_last_of("/\\");
    if (separator == std::string::npos)
        return {{}, lastImagePath};
    // A separator at index 0 is kept as the folder: "/pic.bmp" gives "/" and "pic.bmp", while
    // "a/b.png" gives "a" and "b.png".
    const std::size_t directoryLength = separator == 0 ? 1 : separator;
    return {lastImagePath.substr(0, directoryLength), lastImagePath.substr(separator + 1)};
}

std::unique_ptr<QFileDialog> MakePictureFileDialog(QWidget* owner,
                                                   const PictureDialogStart& start) {
    // A folder that is not there (a path from another system, a removed folder) opens the
    // user's pictures folder, as an empty one does.
    const QString directory = FromUtf8(start.directory);
    const QString shown =
        !directory.isEmpty() && QDir(directory).exists() ? directory : PicturesFolder();
    auto dialog = std::make_unique<QFileDialog>(owner, QString(), shown);
    dialog->setNameFilters(PictureNameFilters());
    // Qt's own dialog, which speaks the program's language whatever the desktop's is.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Qt appends this to a typed name that has no suffix.
    dialog->setDefaultSuffix(QStringLiteral("bmp"));
    dialog->selectFile(FromUtf8(start.fileName));
    return dialog;
}

std::optional<std::string> ChoosePictureFile(QWidget* owner, const PictureDialogStart& start) {
    // A non-empty chooser answers instead, and no dialog is built.
    if (const PictureFileChooser& chooser = Chooser())
        return chooser(owner, start);
    const std::unique_ptr<QFileDialog> dialog = MakePictureFileDialog(owner, start);
    // Cancelling or closing the dialog gives no path.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front().toStdString();
}

PictureFileChooser SetPictureFileChooser(PictureFileChooser chooser) {
    return std::exchange(Chooser(), std::move(chooser));
}
