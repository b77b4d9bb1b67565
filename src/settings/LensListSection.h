#pragma once

#include "OwnLenses.h"

#include <optional>
#include <string_view>
#include <vector>

class ProfileStore;

// The section of the per-user store that holds the user's own lenses and which series the
// projection table shows, beside the calculator's "Settings".
inline constexpr std::string_view LensListSection = "My Lenses";

// The largest focal maximum the options allow, in tenths of a millimetre: a stored lens up
// to it is kept even when the calculator's maximum is lower now.
inline constexpr std::int32_t kStoredFocalCeiling = 20000;

// Reads entries 1 to kMaxOwnLenses in order. An entry that is absent, damaged or not a lens
// the calculator could use (CheckLens, with focal lengths up to the larger of focalMax and
// kStoredFocalCeiling) is left out; the others are kept.
OwnLensList LoadLensList(const ProfileStore& store, std::int32_t focalMax);

// Writes the list (at most kMaxOwnLenses entries) and the series in one sync; entries left
// over from a longer list are emptied.
void SaveLensList(ProfileStore& store, const OwnLensList& settings);
