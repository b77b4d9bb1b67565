/*
 * Paints the room plan as two scale drawings, a side view above a top view. SpanOf gives both
 * views the same horizontal span, so their distances line up. PaintRoomPlan sizes lines and text
 * from the area, splits it into two equal boxes and hands one to each view. Each view builds its
 * own Scale and draws seats, walls, screen, beams, image and projectors from the precomputed
 * RoomPlan. Projectors yields one or two lens/corner pairs, so the same loop draws a single
 * projector or a pair.
 */
#include "RoomPlanDrawing.h"

#include "RoomPlanText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

const QColor kWall(60, 60, 60);
const QColor kScreen(0, 0, 0);
const QColor kImage(0, 120, 215);
const QColor kBeam(230, 140, 0);
const QColor kSeats(120, 190, 120, 90);
const QColor kHeads(0, 130, 0);
const QColor kProjector(150, 0, 0);
const QColor kAngle(130, 130, 130);

// Metres of the room to device pixels: x along the room to the right, the other axis up
// (side view: height) or down (top view: across, the centre line in the middle).
class Scale {
public:
    // One factor serves both axes, so the drawing is never distorted; the tighter fit wins and the
    // other axis is centred. Example: a 400 by 200 box with length 10 and across 4 gives min(40,
    // 50) = 40 px per metre. The origin is then box.left, and the side view's base sits 20 px
    // above the bottom.
    Scale(const QRectF& box, double length, double across, bool centred)
        : box_(box), centred_(centred) {
        perMetre_ = std::min(box.width() / length, box.height() / across);
        origin_ = box.left() + (box.width() - length * perMetre_) / 2;
        // In the top view the base is the box's vertical centre, so the room's centre line runs
        // through the middle.
        base_ = centred ? box.center().y() : box.bottom() - (box.height() - across * perMetre_) / 2;
    }
    QPointF At(double x, double other) const {
        return {origin_ + x * perMetre_,
                centred_ ? base_ + other * perMetre_ : base_ - other * perMetre_};
    }
    double Length(double metres) const { return metres * perMetre_; }

private:
    QRectF box_;
    bool centred_;
    double perMetre_ = 1.0;
    double origin_ = 0.0;
    double base_ = 0.0;
};

// Each projector drawn: its lens and the corners of its image on the screen; both of a pair.
std::vector<std::pair<Point3, ScreenCorners>> Projectors(const RoomPlan& plan) {
    // For a pair, plan.lens and plan.corners are not drawn. Each pair lens goes with its own
    // corners.
    if (!plan.pairLenses)
        return {{plan.lens, plan.corners}};
    return {{(*plan.pairLenses)[0], plan.pairCorners[0]},
            {(*plan.pairLenses)[1], plan.pairCorners[1]}};
}

// Places a text box around the anchor according to the alignment flags. HCenter or Right moves it
// left by half or all of its width, and VCenter or Bottom moves it up. Without those flags the
// anchor is the box's top-left corner.
void Label(QPainter& p, const QPointF& at, const QString& text, Qt::Alignment align) {
    const QFontMetricsF metrics(p.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    QPointF topLeft = at;
    if (align & Qt::AlignHCenter)
        topLeft.rx() -= size.width() / 2;
    else if (align & Qt::AlignRight)
        topLeft.rx() -= size.width();
    if (align & Qt::AlignVCenter)
        topLeft.ry() -= size.height() / 2;
    else if (align & Qt::AlignBottom)
        topLeft.ry() -= size.height();
    p.drawText(QRectF(topLeft, size), Qt::AlignCenter, text);
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    // A non-cosmetic pen's width scales with the painter's transform, so lines keep their
    // proportion to the drawing.
    pen.setCosmetic(false);
    return pen;
}

// The lengths the views span: the room, the projector and the last row, whichever reach
// farther.
double SpanOf(const RoomPlan& plan) {
    // Example: a room of 8 m, a distance of 9 m and a last row at 7 m give max(8, 9.5, 7) × 1.04 =
    // 9.88 m.
    return std::max({plan.inputs.roomLength, plan.distance + 0.5, plan.lastRow}) * 1.04;
}

void SideView(QPainter& p, const QRectF& box, const RoomPlan& plan, double line) {
    const RoomPlanInputs& in = plan.inputs;
    // The height is the highest of the ceiling, image top, screen top and lens, plus 8 per cent.
    const double top = std::max({in.ceilingHeight, plan.imageTop,
                                 in.screenBottom + plan.screenHeight, plan.lens.z}) *
                       1.08;
    const Scale s(box, SpanOf(plan), top, false);

    // Seats are drawn only when there are rows and they are in order. rows.back() is the last
    // row's position.
    if (!plan.firstRowBehindLast && !plan.rows.empty()) {
        p.fillRect(QRectF(s.At(plan.firstRow, in.headHeight), s.At(plan.rows.back(), 0)), kSeats);
        p.setPen(Pen(kHeads, line, Qt::DashLine));
        p.drawLine(s.At(plan.firstRow, in.headHeight), s.At(plan.rows.back(), in.headHeight));
        Label(p, s.At(plan.rows.back(), in.headHeight), Metres(in.headHeight),
              Qt::AlignLeft | Qt::AlignBottom);
    }
    p.setPen(Pen(kWall, line * 2));
    p.drawLine(s.At(0, 0), s.At(in.roomLength, 0));
    p.drawLine(s.At(0, 0), s.At(0, in.ceilingHeight));
    p.setPen(Pen(kWall, line, Qt::DashLine));
    p.drawLine(s.At(0, in.ceilingHeight), s.At(in.roomLength, in.ceilingHeight));
    p.drawLine(s.At(in.roomLength, 0), s.At(in.roomLength, in.ceilingHeight));

    // The screen is drawn 6 cm in front of the wall, and the image and beam ends are drawn at
    // twice that. Wall, screen and image therefore stay apart at any scale.
    const QPointF off(s.Length(0.06), 0);
    p.setPen(Pen(kScreen, line * 3));
    p.drawLine(s.At(0, in.screenBottom) + off, s.At(0, in.screenBottom + plan.screenHeight) + off);
    Label(p, s.At(0, in.screenBottom + plan.screenHeight) + off,
          QStringLiteral("scherm ") + Metres(plan.screenHeight), Qt::AlignLeft | Qt::AlignBottom);

    for (const auto& [lensAt, c] : Projectors(plan)) {
        const QPointF lens = s.At(lensAt.x, lensAt.z);
        p.setPen(Pen(kBeam, line));
        // The side view uses the top and bottom corners of the image's left edge. An empty corner
        // draws no beam line, and the image line needs both corners.
        for (int corner : {TopLeft, BottomLeft}) {
            if (c[static_cast<std::size_t>(corner)])
                p.drawLine(lens, s.At(0, c[static_cast<std::size_t>(corner)]->z) + off * 2);
        }
        if (c[TopLeft] && c[BottomLeft]) {
            p.setPen(Pen(kImage, line * 3));
            p.drawLine(s.At(0, c[BottomLeft]->z) + off * 2, s.At(0, c[TopLeft]->z) + off * 2);
        }
        p.setPen(Pen(kProjector, line));
        p.setBrush(kProjector);
        // The body is at least six line widths or 0.25 m, whichever is larger, and extends from
        // the lens away from the screen.
        const double size = std::max(line * 6, s.Length(0.25));
        p.drawRect(QRectF(lens.x(), lens.y() - size / 4, size, size / 2));
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(Pen(kWall, line));
    Label(p, s.At(plan.distance, plan.lens.z) + QPointF(0, -line * 4), Metres(plan.lens.z),
          Qt::AlignHCenter | Qt::AlignBottom);
    Label(p, s.At(plan.distance / 2, 0), QStringLiteral("afstand ") + Metres(plan.distance),
          Qt::AlignHCenter | Qt::AlignTop);
    Label(p, s.At(in.roomLength, in.ceilingHeight),
          QStringLiteral("plafond ") + Metres(in.ceilingHeight), Qt::AlignRight | Qt::AlignBottom);
    Label(p, box.topLeft(), QStringLiteral("zijaanzicht"), Qt::AlignLeft | Qt::AlignBottom);
}

void TopView(QPainter& p, const QRectF& box, const RoomPlan& plan, double line) {
    const RoomPlanInputs& in = plan.inputs;
    const double across = std::max(in.roomWidth, plan.imageWidth) * 1.12;
    const Scale s(box, SpanOf(plan), across, true);
    const double half = in.roomWidth / 2;
    // spread is the half-width gained per metre from the screen along the viewing-angle line.
    const double spread = std::tan(kViewingAngleDegrees * std::numbers::pi / 180.0);

    if (!plan.firstRowBehindLast && !plan.rows.empty()) {
        // The seating zone: between the first and last rows, inside the 30 degrees and the room.
        const double first = plan.firstRow;
        const double last = plan.rows.back();
        // bend is where the angle line meets the side wall, held between the first and last rows.
        // If half is 4 and spread is 0.577, bend is 6.93 m. With rows from 3 to 10, the zone is
        // 1.73 m either side at the first row, widens to the full 4 m at 6.93 m, and stays 4 m to
        // the last row.
        const double bend = std::clamp(half / spread, first, last);
        QPainterPath zone;
        zone.moveTo(s.At(first, -std::min(first * spread, half)));
        zone.lineTo(s.At(bend, -std::min(bend * spread, half)));
        zone.lineTo(s.At(last, -std::min(last * spread, half)));
        zone.lineTo(s.At(last, std::min(last * spread, half)));
        zone.lineTo(s.At(bend, std::min(bend * spread, half)));
        zone.lineTo(s.At(first, std::min(first * spread, half)));
        zone.closeSubpath();
        p.fillPath(zone, kSeats);
    }
    p.setPen(Pen(kAngle, line, Qt::DashLine));
    // The dashed lines stop at the back wall or where they reach a side wall, whichever comes
    // first.
    const double reach = std::min(in.roomLength, half / spread);
    for (double side : {-1.0, 1.0})
        p.drawLine(s.At(0, 0), s.At(reach, side * reach * spread));
    Label(p, s.At(reach / 3, reach / 3 * spread), QStringLiteral("30\u00b0"),
          Qt::AlignHCenter | Qt::AlignTop);

    p.setPen(Pen(kWall, line * 2));
    p.drawRect(QRectF(s.At(0, -half), s.At(in.roomLength, half)));

    const QPointF off(s.Length(0.06), 0);
    p.setPen(Pen(kScreen, line * 3));
    p.drawLine(s.At(0, -plan.screenWidth / 2) + off, s.At(0, plan.screenWidth / 2) + off);

    for (const auto& [lensAt, c] : Projectors(plan)) {
        const QPointF lens = s.At(lensAt.x, lensAt.y);
        // The widest edge of the image bounds the beam seen from above.
        double left = 0.0, right = 0.0;
        bool any = false;
        for (const auto& corner : c) {
            if (!corner)
                continue;
            left = any ? std::min(left, corner->y) : corner->y;
            right = any ? std::max(right, corner->y) : corner->y;
            any = true;
        }
        if (any) {
            p.setPen(Pen(kBeam, line));
            p.drawLine(lens, s.At(0, left) + off * 2);
            p.drawLine(lens, s.At(0, right) + off * 2);
            p.setPen(Pen(kImage, line * 3));
            p.drawLine(s.At(0, left) + off * 2, s.At(0, right) + off * 2);
        }
        p.setPen(Pen(kProjector, line));
        p.setBrush(kProjector);
        const double size = std::max(line * 6, s.Length(0.25));
        p.drawRect(QRectF(lens.x(), lens.y() - size / 4, size, size / 2));
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(Pen(kWall, line));
    Label(p, s.At(in.roomLength / 2, half), QStringLiteral("lengte ") + Metres(in.roomLength),
          Qt::AlignHCenter | Qt::AlignTop);
    // Beside the back wall, or beyond a projector that stands outside the room.
    const double beyond = std::max(in.roomLength, plan.distance + 0.5);
    Label(p, s.At(beyond, 0), QStringLiteral("breedte ") + Metres(in.roomWidth),
          Qt::AlignLeft | Qt::AlignVCenter);
    Label(p, box.topLeft(), QStringLiteral("bovenaanzicht"), Qt::AlignLeft | Qt::AlignBottom);
}

} // namespace

void PaintRoomPlan(QPainter& painter, const QRectF& area, const RoomPlan& plan) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    // Lines and letters in proportion to the drawing, readable from a small window up to paper.
    const double unit = std::max(1.0, std::min(area.width(), area.height() * 1.6) / 800.0);
    QFont font = painter.font();
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(11 * unit))));
    painter.setFont(font);
    const double text = QFontMetricsF(font).height();
    // The margins are counted in text heights: 2.5 on the left, 1.5 at the top and bottom, and 7
    // on the right, where the width label stands beyond the back wall.
    const QRectF inner = area.adjusted(text * 2.5, text * 1.5, -text * 7, -text * 1.5);
    const double gap = text * 2;
    // The two views get equal halves of the inner height, with two text heights between them.
    const QRectF side(inner.left(), inner.top(), inner.width(), (inner.height() - gap) * 0.5);
    const QRectF top(inner.left(), side.bottom() + gap, inner.width(), side.height());
    SideView(painter, side, plan, unit);
    TopView(painter, top, plan, unit);
    painter.restore();
}
