#pragma once

#include "DialogTemplate.h"

// The calculator window.
const DialogTemplate& Template102();
