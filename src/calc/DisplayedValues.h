#pragma once

#include "EditedValues.h"
#include "ProjectionState.h"

// The record as the calculator's fields show a state: screen sizes and slide texts to the
// nearest unit of their field, the image width in whole centimetres truncated.
EditedValues DisplayedValuesOf(const ProjectionState& state);
