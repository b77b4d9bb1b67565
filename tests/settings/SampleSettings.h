#pragma once

#include "ProjectionState.h"

// A state in which every stored value differs from its default. Its quantities are whole
// stored counts times 0.1 or 0.01, so they survive a save and load unchanged.
ProjectionState SampleState();

// The last picture's path that goes with it: comma, semicolon, quote, accent.
inline constexpr const char* samplePath = "/home/jan/Dia's/zon, zee; strand=mooi é.bmp";

// Everything that is stored agrees (the image width is not stored).
void ExpectSameStoredValues(const ProjectionState& actual, const ProjectionState& expected);
