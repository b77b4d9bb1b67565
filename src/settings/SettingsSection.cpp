#include "SettingsSection.h"

#include "Numbers.h"
#include "ProfileStore.h"
#include "ProjectionState.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// A quantity stored as a whole count of tenths of a millimetre or of centimetres.
struct StoredQuantity {
    std::string_view key;
    double ProjectionState::*field;
    double unitsPerCount;  // millimetres or metres in one stored count: 0.1 or 0.01
    double countsPerUnit;  // 10 or 100
    std::int32_t fallback; // when the key is absent or unreadable
    std::int32_t smallest; // replaces a stored count of zero or less
};

constexpr std::int32_t slideMinTenths = static_cast<std::int32_t>(ProjectionState::slideMin * 10);

constexpr std::array<StoredQuantity, 6> storedQuantities{{
    {"Focal Length", &ProjectionState::focalLength, 0.1, 10.0, 900, ProjectionState::focalMin},
    {"Distance", &ProjectionState::distance, 0.01, 100.0, 700, ProjectionState::distanceMin},
    {"Slide Width", &ProjectionState::slideWidth, 0.1, 10.0, 348, slideMinTenths},
    {"Slide Height", &ProjectionState::slideHeight, 0.1, 10.0, 234, slideMinTenths},
    {"Screen Width", &ProjectionState::screenWidth, 0.01, 100.0, 300, ProjectionState::screenMin},
    {"Screen Height", &ProjectionState::screenHeight, 0.01, 100.0, 200, ProjectionState::screenMin},
}};

constexpr std::string_view lastImageFileKey = "Last Image File";
constexpr std::string_view resultTypeKey = "Result Type";
constexpr std::string_view maxFocalLengthKey = "Max Focal Length";
constexpr std::string_view maxDistanceKey = "Max Distance";
constexpr std::string_view maxImageWidthKey = "Max Image Width";
constexpr std::string_view lensRasterKey = "Lens Raster";

std::string LensPosKey(int slot) {
    char key[16];
    std::snprintf(key, sizeof key, "Lens Pos %02d", slot);
    return key;
}

std::int32_t Read(const ProfileStore& store, std::string_view key, std::int32_t fallback) {
    return store.ReadInteger(SettingsSection, key, fallback);
}

void Write(ProfileStore& store, std::string_view key, std::int32_t value) {
    store.WriteInteger(SettingsSection, key, value);
}

} // namespace

void LoadSettings(const ProfileStore& store, ProjectionState& state, std::string& lastImagePath) {
    lastImagePath = store.ReadString(SettingsSection, lastImageFileKey);

    // Solve divides by the focal length and slide width, and the preview by the screen and
    // slide sizes: a count of zero or less would make those meaningless.
    for (const StoredQuantity& q : storedQuantities) {
        std::int32_t count = Read(store, q.key, q.fallback);
        if (count <= 0)
            count = q.smallest;
        state.*q.field = count * q.unitsPerCount;
    }

    // The image width is never stored: it follows from what was just read.
    state.resultType = ResultImageWidth;
    state.Solve();

    // Only the three result buttons are types: any other stored value, such as the -1 of
    // a window closed with none pressed, computes the image width with its button pressed.
    state.resultType = Read(store, resultTypeKey, ResultImageWidth);
    if (state.resultType < ResultFocalLength || state.resultType > ResultImageWidth)
        state.resultType = ResultImageWidth;
    state.focalMax = Read(store, maxFocalLengthKey, 3000);
    state.distanceMax = Read(store, maxDistanceKey, 5000);
    state.imageWidthMax = Read(store, maxImageWidthKey, 1500);
    state.lensRaster.snapEnabled = Read(store, lensRasterKey, 1);
    for (int slot = 0; slot < LensRasterSlots; ++slot)
        state.lensRaster.lenses[slot] =
            Read(store, LensPosKey(slot), LensRaster::defaultSlots[slot]);
}

void SaveSettings(ProfileStore& store, const ProjectionState& state,
                  const std::string& lastImagePath) {
    store.WriteString(SettingsSection, lastImageFileKey, lastImagePath);
    for (const StoredQuantity& q : storedQuantities)
        Write(store, q.key, AddHalfAndTruncate(state.*q.field * q.countsPerUnit));

    Write(store, resultTypeKey, state.resultType);
    Write(store, maxFocalLengthKey, state.focalMax);
    Write(store, maxDistanceKey, state.distanceMax);
    Write(store, maxImageWidthKey, state.imageWidthMax);
    Write(store, lensRasterKey, state.lensRaster.snapEnabled);
    for (int slot = 0; slot < LensRasterSlots; ++slot)
        Write(store, LensPosKey(slot), state.lensRaster.lenses[slot]);

    // Failures stay silent: the program ends normally and the old values remain.
    store.Sync();
}
