#pragma once

#include "DialogTemplate.h"

// The standard mobile projection screens.
const DialogTemplate& Template130();
