#pragma once

#include "RoomPlan.h"

#include <QRectF>
#include <QString>

class QPainter;

// The room plan as a page of text: title, the figures, warnings and the inputs (HTML).
QString RoomPlanSheetHtml(const RoomPlan& plan);

// The set-up sheet's room plan page in the rectangle page (device pixels): the title, both
// views, then every figure with its inputs, shrunk as far as needed to fit.
void PaintRoomPlanPage(QPainter& painter, const QRectF& page, const RoomPlan& plan);
