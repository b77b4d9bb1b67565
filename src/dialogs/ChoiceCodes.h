#pragma once

// The result with which a chooser dialog ends when the user picked a value; any other
// result means nothing was chosen.
inline constexpr int IDCHOSEN = 1234;
