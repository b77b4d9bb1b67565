/*
 * Works out the room plan from the calculator's state and the room inputs. ComputeRoomPlan clamps
 * the inputs, puts the lens on the centre line at the projection distance and the lens height,
 * aims it at the screen's centre and projects the slide's corners with ProjectCorners. Then it
 * fills the plan in a fixed order: Keystone measures the image from the corners, Rows lays out the
 * seating, DissolvePair adds a second projector, Clearance checks the beam over the heads, and
 * Light works out the brightness. Clearance reads the rows from Rows and the pair from
 * DissolvePair, so it must run after both.
 */
#include "RoomPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Degrees per radian: multiplying by it turns radians into degrees, and dividing by it turns
// degrees into radians.
constexpr double kDegrees = 180.0 / std::numbers::pi;
// More rows than a 100 m room holds at the smallest pitch never occur; a bound all the same.
constexpr std::size_t kMostRows = 1000;

Point3 Minus(const Point3& a, const Point3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Right-handed cross product. ProjectCorners relies on this handedness: axis × up points to the
// image's right.
Point3 Cross(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point3 Unit(const Point3& a) {
    const double length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return {a.x / length, a.y / length, a.z / length};
}

// Screen points have no x because all of them lie on the plane x = 0, so only y and z count.
double Distance(const ScreenPoint& a, const ScreenPoint& b) {
    return std::hypot(a.y - b.y, a.z - b.z);
}

// The two edges that meet at a corner, the horizontal one first.
std::array<Edge, 2> EdgesAt(int corner) {
    // The default case covers BottomLeft, and any other value as well.
    switch (corner) {
    case TopLeft:
        return {Edge::Top, Edge::Left};
    case TopRight:
        return {Edge::Top, Edge::Right};
    case BottomRight:
        return {Edge::Bottom, Edge::Right};
    default:
        return {Edge::Bottom, Edge::Left};
    }
}

// The corner beside this one along the edge.
int Neighbour(int corner, Edge edge) {
    // Both tables are indexed in Corner order. For example, TopLeft (0) has TopRight as its
    // neighbour along the width and BottomLeft as its neighbour along the height.
    const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
    static constexpr int kAlongWidth[] = {TopRight, TopLeft, BottomLeft, BottomRight};
    static constexpr int kAlongHeight[] = {BottomLeft, BottomRight, TopRight, TopLeft};
    return horizontal ? kAlongWidth[corner] : kAlongHeight[corner];
}

// Needs all four corners. Otherwise imageWhole stays false and the other image fields keep their
// zeros.
void Keystone(RoomPlan& plan) {
    const ScreenCorners& c = plan.corners;
    plan.imageWhole = std::all_of(c.begin(), c.end(), [](const auto& p) { return p.has_value(); });
    if (!plan.imageWhole)
        return;
    plan.topWidthCm = std::abs(c[TopRight]->y - c[TopLeft]->y) * 100.0;
    plan.bottomWidthCm = std::abs(c[BottomRight]->y - c[BottomLeft]->y) * 100.0;
    // This is positive when the top edge is wider than the bottom edge, as it is for an image
    // thrown upward from below.
    plan.keystoneCm = plan.topWidthCm - plan.bottomWidthCm;
    const double top = (c[TopLeft]->z + c[TopRight]->z) / 2;
    const double bottom = (c[BottomLeft]->z + c[BottomRight]->z) / 2;
    plan.heightOnScreenCm = (top - bottom) * 100.0;
    // The highest top corner; ComputeRoomPlan compares it with the ceiling, but only for a whole
    // image.
    plan.imageTop = std::max(c[TopLeft]->z, c[TopRight]->z);
    plan.imageBottom = std::min(c[BottomLeft]->z, c[BottomRight]->z);
}

// The first row is at 2 H and the last at the factor times H, capped at the room's length. For H =
// 1.5 m, factor 8, a 12 m room and a 0.9 m pitch, rows run from 3.0 m to 12.0 m: 11 rows. A first
// row behind the last one gives no rows.
void Rows(RoomPlan& plan) {
    const RoomPlanInputs& in = plan.inputs;
    plan.firstRow = 2.0 * plan.imageHeight;
    plan.lastRow = std::min(in.lastRowFactor * plan.imageHeight, in.roomLength);
    plan.firstRowBehindLast = plan.firstRow > plan.lastRow;
    const double halfWidth = in.roomWidth / 2;
    const double spread = std::tan(kViewingAngleDegrees / kDegrees);
    for (std::size_t i = 0; i < kMostRows; ++i) {
        const double row = plan.firstRow + static_cast<double>(i) * in.rowPitch;
        // The 1e-9 tolerance keeps the last row when the sum comes out a hair above it, as 3.0 +
        // 10 × 0.9 can.
        if (row > plan.lastRow + 1e-9)
            break;
        plan.rows.push_back(row);
        // Whole seats side by side within the room and the 30 degrees either side.
        const double across = 2.0 * std::min(row * spread, halfWidth);
        const auto seats = static_cast<std::int32_t>(std::floor(across / in.seatWidth + 1e-9));
        plan.seatsPerRow.push_back(seats);
        plan.seats += seats;
    }
    // The rows ascend, so the rows nearer the screen than the projector form a prefix; their count
    // also decides the projector's place.
    const auto before = std::count_if(plan.rows.begin(), plan.rows.end(),
                                      [&](double row) { return row < plan.distance; });
    plan.rowsBeforeProjector = static_cast<std::int32_t>(before);
    if (plan.rows.empty())
        plan.projectorAmongRows = ProjectorAmongRows::NoRows;
    else if (before == 0)
        plan.projectorAmongRows = ProjectorAmongRows::BeforeFirst;
    else if (static_cast<std::size_t>(before) == plan.rows.size())
        plan.projectorAmongRows = ProjectorAmongRows::BehindLast;
    else
        plan.projectorAmongRows = ProjectorAmongRows::Between;
}

// The beam's lower surface runs from the lens to the image's bottom edge; from the side it
// is the line from the lens to that edge's lower end (for a lens on the centre line the edge
// is level). With a pair, the lower of the two beams counts.
void Clearance(RoomPlan& plan) {
    // Holds the lens height and the height of the lower end of the image's bottom edge.
    struct Beam {
        double lensHeight;
        double edge;
    };
    std::vector<Beam> beams;
    // Adds a beam only when both bottom corners reach the screen. With no beam, both results stay
    // empty.
    const auto add = [&](const Point3& lens, const ScreenCorners& image) {
        if (image[BottomLeft] && image[BottomRight])
            beams.push_back({lens.z, std::min(image[BottomLeft]->z, image[BottomRight]->z)});
    };
    if (plan.pairLenses) {
        add((*plan.pairLenses)[0], plan.pairCorners[0]);
        add((*plan.pairLenses)[1], plan.pairCorners[1]);
    } else {
        add(plan.lens, plan.corners);
    }
    if (beams.empty())
        return;
    // The rows ascend, so the loop stops at the first row at or behind the projector.
    for (const double row : plan.rows) {
        if (row >= plan.distance)
            break;
        for (const Beam& b : beams) {
            // The beam's height above row r, interpolated from the lens (x = distance) to the edge
            // (x = 0). Lens 1.2 m, edge 1.0 m, distance 10 m, row 3 m: 1.2 − 0.2 × 0.7 = 1.06 m.
            // Heads at 1.3 m give −24 cm, a hit.
            const double beam =
                b.lensHeight + (b.edge - b.lensHeight) * (plan.distance - row) / plan.distance;
            const double clearance = (beam - plan.inputs.headHeight) * 100.0;
            if (!plan.clearanceCm || clearance < *plan.clearanceCm)
                plan.clearanceCm = clearance;
            // Set only once. Rows come nearest first, so it keeps the nearest row the beam hits.
            if (clearance < 0 && !plan.hitsHeadsFrom)
                plan.hitsHeadsFrom = row;
        }
    }
}

void Light(RoomPlan& plan, const ProjectionState& state) {
    const RoomPlanInputs& in = plan.inputs;
    // Worked example: 1000 lm on 2 m × 1.333 m = 2.67 m² gives 375 lx, which is HalfDarkened. With
    // gain 1, the luminance is 375 / π ≈ 119 cd/m².
    plan.illuminanceLux = in.lumen / (plan.imageWidth * plan.imageHeight);
    plan.luminance = in.screenGain * plan.illuminanceLux / std::numbers::pi;
    const double e = plan.illuminanceLux;
    plan.brightness = e < 100.0    ? Brightness::TooDark
                      : e < 250.0  ? Brightness::DarkenedRoom
                      : e <= 500.0 ? Brightness::HalfDarkened
                                   : Brightness::LitRoom;
    // 100 lx on W x (W x height / width) square metres.
    plan.widestAt100Lux = std::sqrt(in.lumen / 100.0 * state.slideWidth / state.slideHeight);
}

void DissolvePair(RoomPlan& plan, const ProjectionState& state) {
    const RoomPlanInputs& in = plan.inputs;
    if (in.second == SecondProjector::None)
        return;
    // Half the spacing in metres: 20 cm gives 0.1 m on each side of the single lens.
    const double half = in.lensSpacingCm / 200.0;
    Point3 a = plan.lens;
    Point3 b = plan.lens;
    if (in.second == SecondProjector::Stacked) {
        a.z += half;
        b.z -= half;
    } else {
        a.y -= half;
        b.y += half;
    }
    plan.pairLenses = std::array<Point3, 2>{a, b};
    // Both lenses aim at the same screen centre, so their images differ only through the offset.
    for (int k = 0; k < 2; ++k)
        plan.pairCorners[static_cast<std::size_t>(k)] =
            ProjectCorners(k == 0 ? a : b, plan.imageCentre, state.slideWidth, state.slideHeight,
                           state.focalLength);
    std::array<double, 4> apart{};
    for (std::size_t c = 0; c < 4; ++c) {
        const auto& p = plan.pairCorners[0][c];
        const auto& q = plan.pairCorners[1][c];
        // pairLenses and pairCorners stay set, so Clearance still uses the beams that reach the
        // screen.
        if (!p || !q)
            return; // one image runs off the screen plane: no figure
        apart[c] = Distance(*p, *q) * 1000.0;
    }
    // On a tie, max_element picks the first corner in Corner order.
    const auto widest =
        static_cast<int>(std::max_element(apart.begin(), apart.end()) - apart.begin());
    plan.pairMismatchMm = apart[static_cast<std::size_t>(widest)];
    // Of the two edges through that corner, the one whose other end lies farther apart.
    const std::array<Edge, 2> edges = EdgesAt(widest);
    // Example: the widest corner is TopLeft. Its edges are Top (other end TopRight) and Left
    // (other end BottomLeft). Top is named when TopRight's gap is at least BottomLeft's; a tie
    // favours the horizontal edge.
    const double first = apart[static_cast<std::size_t>(Neighbour(widest, edges[0]))];
    const double second = apart[static_cast<std::size_t>(Neighbour(widest, edges[1]))];
    plan.pairMismatchEdge = first >= second ? edges[0] : edges[1];
}

} // namespace

RoomPlanInputs Clamped(const RoomPlanInputs& inputs) {
    RoomPlanInputs out = inputs;
    const RoomPlanInputs defaults;
    for (const InputLimit& limit : kRoomPlanLimits) {
        double& value = out.*limit.field;
        // NaN is replaced explicitly, since std::clamp would let NaN through: every comparison
        // with it is false.
        value = std::isnan(value) ? defaults.*limit.field
                                  : std::clamp(value, limit.minimum, limit.maximum);
    }
    const std::int32_t f = out.lastRowFactor;
    // 7 and up becomes 8, 5 and 6 become 6, and anything else, negatives included, becomes 4.
    out.lastRowFactor = f >= 7 ? 8 : f >= 5 ? 6 : 4;
    // A value cast in from outside the three kinds becomes None.
    switch (out.second) {
    case SecondProjector::None:
    case SecondProjector::Stacked:
    case SecondProjector::SideBySide:
        break;
    default:
        out.second = SecondProjector::None;
    }
    return out;
}

ScreenCorners ProjectCorners(const Point3& lens, const Point3& aim, double slideWidth,
                             double slideHeight, double focalLength) {
    // The frame is built from the axis: right = axis × z is horizontal, and up = right × axis. For
    // a level axis toward −x, right is +y and up is +z.
    const Point3 axis = Unit(Minus(aim, lens));
    const Point3 upward{0.0, 0.0, 1.0};
    Point3 right = Cross(axis, upward);
    // Aimed straight up or down the slide's level is undefined: take the room's width.
    right = std::hypot(right.x, right.y) < 1e-12 ? Point3{0.0, 1.0, 0.0} : Unit(right);
    const Point3 up = Cross(right, axis);
    // The slide's half sides seen from the lens, as tangents of the half angles of view.
    const double u = slideWidth / (2.0 * focalLength);
    const double v = slideHeight / (2.0 * focalLength);
    // The signs (across, up) for each corner, in Corner order.
    static constexpr double kSide[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    ScreenCorners corners;
    for (std::size_t c = 0; c < 4; ++c) {
        const double across = kSide[c][0] * u;
        const double along = kSide[c][1] * v;
        const Point3 ray{axis.x + across * right.x + along * up.x,
                         axis.y + across * right.y + along * up.y,
                         axis.z + across * right.z + along * up.z};
        // The screen plane x = 0 lies toward -x from a lens in the room.
        if (ray.x >= -1e-12 || lens.x <= 0.0)
            continue;
        // Solves lens.x + s · ray.x = 0. The ray need not be a unit vector.
        const double s = -lens.x / ray.x;
        corners[c] = ScreenPoint{lens.y + s * ray.y, lens.z + s * ray.z};
    }
    return corners;
}

RoomPlan ComputeRoomPlan(const ProjectionState& state, const RoomPlanInputs& inputs) {
    RoomPlan plan;
    plan.inputs = Clamped(inputs);
    const RoomPlanInputs& in = plan.inputs;
    plan.imageWidth = state.imageWidth;
    // The height follows the slide's aspect: a 2 m wide image of a 36 × 24 slide is 1.333 m high.
    plan.imageHeight = state.imageWidth * state.slideHeight / state.slideWidth;
    plan.distance = state.distance;
    plan.screenWidth = state.screenWidth;
    plan.screenHeight = state.screenHeight;
    plan.lens = {state.distance, 0.0, in.lensHeight};
    plan.imageCentre = {0.0, 0.0, in.screenBottom + state.screenHeight / 2};
    // Positive when the screen's centre lies above the lens.
    plan.tiltDegrees = std::atan2(plan.imageCentre.z - plan.lens.z, plan.distance) * kDegrees;
    plan.corners = ProjectCorners(plan.lens, plan.imageCentre, state.slideWidth, state.slideHeight,
                                  state.focalLength);
    // The order matters: Clearance needs rows and the pair, and Light needs nothing from the
    // others.
    Keystone(plan);
    Rows(plan);
    DissolvePair(plan, state);
    Clearance(plan);
    Light(plan, state);

    plan.projectorOutsideRoom = plan.distance > in.roomLength;
    plan.screenAboveCeiling = in.screenBottom + state.screenHeight > in.ceilingHeight;
    plan.imageAboveCeiling = plan.imageWhole && plan.imageTop > in.ceilingHeight;
    return plan;
}
