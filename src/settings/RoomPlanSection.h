#pragma once

#include "RoomPlan.h"

#include <string_view>

class ProfileStore;

// The room plan's inputs, in a section of their own beside the calculator's.
inline constexpr std::string_view RoomPlanSection = "Room Plan";

// Every input from the section; an absent, unreadable or out-of-range value takes its
// default.
RoomPlanInputs LoadRoomPlan(const ProfileStore& store);

// Writes every input of the section in one sync.
void SaveRoomPlan(ProfileStore& store, const RoomPlanInputs& inputs);
