/*
 * Reads the room plan from the application's profile store, or gives default inputs.
 */
#include "StoredRoomPlan.h"

#include "CWinApp.h"
#include "RoomPlanSection.h"

RoomPlanInputs StoredRoomPlan() {
    const CWinApp* app = AfxGetApp();
    return app && app->GetProfileStore() ? LoadRoomPlan(*app->GetProfileStore()) : RoomPlanInputs{};
}
