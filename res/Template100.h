#pragma once

#include "DialogTemplate.h"

// The about box.
const DialogTemplate& Template100();
