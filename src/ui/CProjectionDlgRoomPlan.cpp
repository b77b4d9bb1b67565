/*
 * Opens the room-plan window, building it on the first call over the shared state and picture,
 * with a callback that saves its inputs to the profile store, and registering it to follow every
 * state change.
 */
#include "CProjectionDlg.h"

#include "CRoomPlanDlg.h"
#include "CWinApp.h"
#include "RoomPlanSection.h"
#include "StoredRoomPlan.h"

CRoomPlanDlg* CProjectionDlg::RoomPlanWindow() const {
    return roomPlan_.data();
}

void CProjectionDlg::OnRoomPlan() {
    if (!roomPlan_) {
        const auto save = [](const RoomPlanInputs& inputs) {
            CWinApp* app = AfxGetApp();
            if (app && app->GetProfileStore())
                SaveRoomPlan(*app->GetProfileStore(), inputs);
        };
        roomPlan_ = new CRoomPlanDlg(state_, picture_, StoredRoomPlan(), save, this);
        // Qt deletes the window when it is closed.
        roomPlan_->setAttribute(Qt::WA_DeleteOnClose);
        CRoomPlanDlg* plan = roomPlan_;
        AddStateListener(plan, [plan](const ProjectionState& state) { plan->FollowState(state); });
    }
    roomPlan_->show();
    roomPlan_->raise();
    roomPlan_->activateWindow();
}
