#pragma once

#include <string>
#include <string_view>

class ProfileStore;
struct ProjectionState;

// The section of the per-user store that carries the calculator from one run to the next.
inline constexpr std::string_view SettingsSection = "Settings";

// Reads the last picture's path (UTF-8), the six quantities, then solves for the image
// width, then the result type, the three maxima and the lens raster. Absent or unreadable
// values take their defaults; a quantity stored as zero or less takes its minimum.
void LoadSettings(const ProfileStore& store, ProjectionState& state, std::string& lastImagePath);

// Writes every key of the section, in the order LoadSettings reads them, in one sync.
void SaveSettings(ProfileStore& store, const ProjectionState& state,
                  const std::string& lastImagePath);
