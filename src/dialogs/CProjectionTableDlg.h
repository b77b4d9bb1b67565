#pragma once

#include "OwnLenses.h"
#include "PictureBuffer.h"
#include "ProjectionState.h"
#include "ProjectionTable.h"
#include "ProjectionTableText.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;
class QTableWidget;

// How the calculator takes a lens chosen in the table.
enum class LensTaking {
    // The row as it reads: the focal length at the distance shown, the image width computed.
    AtDistance,
    // The focal length and the distance at which the image fills the screen.
    FillScreen,
};

struct ChosenLens {
    double focalLength = 0.0; // millimetres
    LensTaking taking = LensTaking::AtDistance;
};

// The projection table: per lens of the list where the image fills the screen and what it
// throws at the calculator's distance, and the image widths of every lens over a range of
// distances; copied, saved as CSV, printed or written as PDF with a set-up sheet. A lens
// row chosen by double-click or Enter closes the window and becomes Chosen (AtDistance);
// with Shift, or by the "Schermvullend" button, it asks for the screen-filling distance.
// "Per objectief" lists the standard series or the user's own lenses (OwnLensList), which
// the window also edits; a beamer's row has no focal length to take.
class CProjectionTableDlg : public QDialog {
public:
    // state and picture are the calculator's; the window keeps a copy of the state and
    // reads the picture only while it runs. distances: the distance table's first range;
    // own: the user's lenses and the series last shown.
    CProjectionTableDlg(const ProjectionState& state, const PictureBuffer& picture,
                        QWidget* owner = nullptr, const DistanceRange& distances = {},
                        const OwnLensList& own = {});

    // The lens row chosen and how to take it, if the window ended with one.
    std::optional<ChosenLens> Chosen() const { return chosen_; }
    // The focal length (millimetres) of the lens row chosen, if the window ended with one.
    std::optional<double> ChosenFocalLength() const {
        return chosen_ ? std::optional<double>(chosen_->focalLength) : std::nullopt;
    }

    // The user's lenses and series as the window leaves them.
    const OwnLensList& OwnLenses() const { return own_; }

    // The tables as shown.
    const TextTable& LensText() const { return lensText_; }
    const TextTable& DistanceText() const { return distanceText_; }
    // The table of the tab shown.
    const TextTable& VisibleText() const;

    // Builds the distance table anew from the range in the spin boxes.
    void RebuildDistances();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeLensPage();
    QWidget* MakeDistancePage(const DistanceRange& range);
    QLayout* MakeButtons();
    QLayout* MakeSeriesChooser();
    // Fills the lens table with the series shown.
    void FillLensTable();
    void FillOwnLensTable();
    void ChooseSeries(LensSeries series);
    void EditOwnLenses();
    // The focal length a row hands to the calculator; none (and a word in the status line)
    // for a beamer or no row.
    std::optional<double> RowFocalLength(int row);
    void ChooseRow(int row, LensTaking taking);
    void Copy();
    void Save();
    void Print();
    void WritePdf();

    ProjectionState state_;
    const PictureBuffer& picture_;
    std::vector<LensRow> lensRows_;
    TextTable lensText_;
    TextTable distanceText_;
    std::optional<ChosenLens> chosen_;
    OwnLensList own_;
    std::vector<OwnLensRow> ownRows_;
    std::vector<OwnDistanceColumn> ownColumns_;

    QTabWidget* tabs_ = nullptr;
    QTableWidget* lensTable_ = nullptr;
    QTableWidget* distanceTable_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QLabel* distanceNote_ = nullptr;
    QComboBox* series_ = nullptr;
    QLabel* status_ = nullptr;
};

// Runs the projection table modally over owner: the lens chosen, or nothing. own, when
// given, is shown and takes the user's changes to the list and series.
std::optional<ChosenLens> ShowProjectionTable(QWidget* owner, const ProjectionState& state,
                                              const PictureBuffer& picture,
                                              OwnLensList* own = nullptr);
