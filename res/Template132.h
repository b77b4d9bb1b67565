#pragma once

#include "DialogTemplate.h"

// The options: maxima and the lens raster.
const DialogTemplate& Template132();
