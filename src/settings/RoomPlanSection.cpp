/*
 * Loads and saves the room plan's inputs in their own section, storing each double as a whole
 * count through a table of keys, member pointers and scale factors. Loading scales each default
 * into counts as the fallback, divides the count back, and keeps the result only inside that
 * input's limit from kRoomPlanLimits. The second-projector choice and the last-row factor are
 * checked against their allowed values. Saving writes a clamped copy, rounded to counts, and syncs
 * once.
 */
#include "RoomPlanSection.h"

#include "Numbers.h"
#include "ProfileStore.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A number stored as a whole count of its unit's hundredths (metres as centimetres, the
// gain in hundredths), tenths (centimetres as millimetres) or wholes (lumen).
struct StoredInput {
    std::string_view key;
    // A member pointer, so one loop can read and write every input.
    double RoomPlanInputs::*field;
    // For example, 100 turns 6.5 metres into 650 stored counts.
    double countsPerUnit;
};

constexpr std::array<StoredInput, 11> kStored{{
    {"Room Length", &RoomPlanInputs::roomLength, 100.0},
    {"Room Width", &RoomPlanInputs::roomWidth, 100.0},
    {"Ceiling Height", &RoomPlanInputs::ceilingHeight, 100.0},
    {"Screen Bottom", &RoomPlanInputs::screenBottom, 100.0},
    {"Screen Gain", &RoomPlanInputs::screenGain, 100.0},
    {"Lens Height", &RoomPlanInputs::lensHeight, 100.0},
    {"Lumen", &RoomPlanInputs::lumen, 1.0},
    {"Lens Spacing", &RoomPlanInputs::lensSpacingCm, 10.0},
    {"Head Height", &RoomPlanInputs::headHeight, 100.0},
    {"Row Pitch", &RoomPlanInputs::rowPitch, 100.0},
    {"Seat Width", &RoomPlanInputs::seatWidth, 100.0},
}};

constexpr std::string_view kSecondKey = "Second Projector";
constexpr std::string_view kFactorKey = "Last Row Factor";

// This is a linear search by member pointer; the front() return is reached only for a field that
// has no limit entry.
const InputLimit& LimitOf(double RoomPlanInputs::*field) {
    for (const InputLimit& limit : kRoomPlanLimits) {
        if (limit.field == field)
            return limit;
    }
    return kRoomPlanLimits.front(); // every stored input has a limit
}

} // namespace

RoomPlanInputs LoadRoomPlan(const ProfileStore& store) {
    const RoomPlanInputs defaults;
    RoomPlanInputs inputs;
    for (const StoredInput& s : kStored) {
        // For example, a default of 6.5 m gives a fallback of 650, so an absent key loads the
        // default unchanged.
        const std::int32_t fallback = AddHalfAndTruncate(defaults.*s.field * s.countsPerUnit);
        // The int count divided by a double gives a double, so a stored 655 reads as 6.55.
        const double value = store.ReadInteger(RoomPlanSection, s.key, fallback) / s.countsPerUnit;
        const InputLimit& limit = LimitOf(s.field);
        const bool inRange = value >= limit.minimum && value <= limit.maximum;
        // An out-of-range value takes the default instead of being clamped to the limit.
        inputs.*s.field = inRange ? value : defaults.*s.field;
    }
    const std::int32_t second = store.ReadInteger(RoomPlanSection, kSecondKey, 0);
    // Only 0, 1 and 2 are cast to SecondProjector; any other stored number takes the default.
    inputs.second =
        second >= 0 && second <= 2 ? static_cast<SecondProjector>(second) : defaults.second;
    const std::int32_t factor = store.ReadInteger(RoomPlanSection, kFactorKey, 8);
    // Only 8, 6 and 4 are accepted; anything else becomes 8.
    inputs.lastRowFactor = factor == 8 || factor == 6 || factor == 4 ? factor : 8;
    return inputs;
}

void SaveRoomPlan(ProfileStore& store, const RoomPlanInputs& inputs) {
    // The clamped copy is what gets written; the inputs passed in are left unchanged.
    const RoomPlanInputs clamped = Clamped(inputs);
    for (const StoredInput& s : kStored)
        store.WriteInteger(RoomPlanSection, s.key,
                           AddHalfAndTruncate(clamped.*s.field * s.countsPerUnit));
    store.WriteInteger(RoomPlanSection, kSecondKey, static_cast<std::int32_t>(clamped.second));
    store.WriteInteger(RoomPlanSection, kFactorKey, clamped.lastRowFactor);
    // A failed sync is ignored.
    store.Sync();
}
