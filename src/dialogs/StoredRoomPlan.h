#pragma once

#include "RoomPlan.h"

// The room plan's inputs as the application's settings hold them now; the defaults when
// the application has no settings.
RoomPlanInputs StoredRoomPlan();
