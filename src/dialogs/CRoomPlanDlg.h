#pragma once

#include "PictureBuffer.h"
#include "ProjectionState.h"
#include "RoomPlan.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class DecimalSpinBox;
class RoomPlanView;

// The room plan: where screen, projector and audience go in the hall, how the image
// keystones and how bright it is, with a side and a top view. Modeless beside the
// calculator, it follows the calculator's state through FollowState. Its inputs are saved
// through the saver on every change.
class CRoomPlanDlg : public QDialog {
public:
    using Saver = std::function<void(const RoomPlanInputs&)>;

    // picture is the calculator's, read for the set-up sheet's preview while the window
    // lives.
    CRoomPlanDlg(const ProjectionState& state, const PictureBuffer& picture,
                 const RoomPlanInputs& inputs, Saver saver, QWidget* owner = nullptr);

    // The calculator's state after a change: figures and drawings anew.
    void FollowState(const ProjectionState& state);

    const RoomPlan& Plan() const { return plan_; }
    const RoomPlanInputs& Inputs() const { return inputs_; }

private:
    QWidget* MakeInputs();
    QWidget* MakeFigures();
    QLayout* MakeButtons();
    DecimalSpinBox* AddInput(QFormLayout& form, double RoomPlanInputs::*field, const char* name,
                             const char* label, const char* unit, int decimals, double step);
    QComboBox* AddChoice(QFormLayout& form, const char* name, const char* label,
                         const std::vector<std::pair<QString, int>>& items, int current);
    void TakeInputs();
    void Recompute();
    void Print();
    void WritePdf();

    ProjectionState state_;
    const PictureBuffer& picture_;
    RoomPlanInputs inputs_;
    RoomPlan plan_;
    Saver saver_;
    std::vector<std::pair<double RoomPlanInputs::*, DecimalSpinBox*>> boxes_;
    DecimalSpinBox* spacing_ = nullptr;
    QComboBox* second_ = nullptr;
    QComboBox* lastRow_ = nullptr;
    std::map<std::string, QLabel*> figures_;
    QLabel* warnings_ = nullptr;
    RoomPlanView* view_ = nullptr;
};
