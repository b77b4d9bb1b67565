#pragma once

#include "RoomPlan.h"

#include <QString>
#include <vector>

// The room plan's figures in words, as the window shows them and the sheet prints them.
// Numbers with a full stop.
struct RoomPlanFigure {
    const char* key; // the label's objectName in the window: "figuur-<key>"
    QString label;
    QString value;
    bool alarm = false; // shown in red
};

std::vector<RoomPlanFigure> RoomPlanFigures(const RoomPlan& plan);

// One sentence per warning; none when all is well.
std::vector<QString> RoomPlanWarnings(const RoomPlan& plan);

// The inputs with their units, for the sheet.
std::vector<RoomPlanFigure> RoomPlanInputTexts(const RoomPlanInputs& inputs);

// A length in metres with two decimals and a full stop, " m" behind it.
QString Metres(double metres);
