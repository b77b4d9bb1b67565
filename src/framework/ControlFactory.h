#pragma once

#include "DialogTemplate.h"

class QWidget;

// The widget for one template control, with its style applied and parented to dialog.
// Geometry, name and notifications are the dialog's business.
QWidget* CreateControl(const ControlTemplate& item, QWidget* dialog);
