#pragma once

#include "OwnLenses.h"

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the lens list works with: the list, and from the calculator its focal limits and its
// focal length now, all in tenths of a millimetre.
struct LensListInput {
    std::vector<OwnLens> lenses;
    std::int32_t focalMin = 250;
    std::int32_t focalMax = 3000;
    std::int32_t currentFocal = 900;
};

// "Mijn objectieven": the user's own fixed lenses, zooms and beamers. Entries are added,
// removed, moved and edited in the fields below the list; a value the calculator could not
// use is refused with a message and the old one stays. The list is handed back on OK.
class CLensListDlg : public QDialog {
public:
    explicit CLensListDlg(const LensListInput& input, QWidget* owner = nullptr);
    ~CLensListDlg() override;

    const std::vector<OwnLens>& Lenses() const { return lenses_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* MakeEditor();
    QLayout* MakeListButtons();
    QLayout* MakeCloseButtons();

    void Add(const OwnLens& lens);
    void Remove();
    void Move(int by);
    void CommitName();
    void CommitValue(bool toEnd);
    void ChooseKind(int index);
    void ChooseFormat(int index);

    // Shows the list and the selected entry's fields anew.
    void ShowList(int select);
    void ShowEntry();
    OwnLens* Selected();
    // Takes the changed entry when the calculator can use it; else says why and shows the
    // entry as it was.
    bool Accept(const OwnLens& changed);

    LensListInput input_;
    std::vector<OwnLens> lenses_;

    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* unit_ = nullptr;
    QComboBox* format_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* addCurrent_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
};

// Runs the lens list modally over owner: the list as the user left it on OK, or nothing.
std::optional<std::vector<OwnLens>> EditLensList(QWidget* owner, const LensListInput& input);

// The entry as the list shows it, e.g. "Zoom (Zoom, 70.0 - 120.0 mm)".
QString LensListText(const OwnLens& lens);
