#pragma once

#include "DialogTemplate.h"

// The standard slide mounts.
const DialogTemplate& Template131();
