#pragma once

#include "RoomPlan.h"

#include <QRectF>

class QPainter;

// The side view (above) and the top view (below) of the room, each to scale, in the
// rectangle area of the painter's device: floor and walls, the screen and the image on it,
// the projector (both of a pair), the beam's edges, the seating zone with the head height,
// the 30 degree lines and the main lengths in metres. The same drawing in the window and on
// paper.
void PaintRoomPlan(QPainter& painter, const QRectF& area, const RoomPlan& plan);
