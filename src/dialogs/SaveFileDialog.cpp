/*
 * Shows a Qt save dialog or, when a chooser function has been set, asks that function instead.
 * ChooseSaveFile and SetSaveFileChooser share that chooser through one function-local static.
 */
#include "SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <utility>

namespace {

SaveFileChooser& Chooser() {
    static SaveFileChooser chooser;
    return chooser;
}

} // namespace

std::optional<QString> ChooseSaveFile(QWidget* owner, const SaveFileRequest& request) {
    // An empty function tests false, so the dialog below runs.
    if (const SaveFileChooser& chooser = Chooser())
        return chooser(owner, request);
    QFileDialog dialog(owner, request.caption, QDir::homePath(), request.filter);
    // Qt's own dialog, so it speaks Dutch on every desktop, like the picture dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    dialog.selectFile(request.proposedName);
    // Cancel, or an accept with no file selected, gives nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser) {
    // Hands back the old chooser, so a test can put it back.
    return std::exchange(Chooser(), std::move(chooser));
}
