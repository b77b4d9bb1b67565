#pragma once

#include "ProjectionState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The room around the screen. The room runs along x from the front wall (x = 0, where the
// screen hangs) to the back wall, across y with the room's centre line at y = 0, and up z
// from the floor. Lengths in metres unless a name says otherwise.

enum class SecondProjector : std::int32_t { None = 0, Stacked = 1, SideBySide = 2 };

// The user's description of the room, the screen's place, the projector and the audience.
struct RoomPlanInputs {
    double roomLength = 12.0;
    double roomWidth = 8.0;
    double ceilingHeight = 3.0;
    double screenBottom = 1.0; // the screen's lower edge above the floor
    double screenGain = 1.0;
    double lensHeight = 1.2; // the lens above the floor
    double lumen = 1000.0;   // the projector's luminous flux
    SecondProjector second = SecondProjector::None;
    double lensSpacingCm = 20.0;    // between the two lenses of a pair, centimetres
    std::int32_t lastRowFactor = 8; // the last row at this many image heights: 8, 6 or 4
    double headHeight = 1.3;        // eyes and heads of a seated audience above the floor
    double rowPitch = 0.9;
    double seatWidth = 0.5;
};

// Limits of the inputs: the window states them and Clamped keeps every input inside them.
struct InputLimit {
    double RoomPlanInputs::*field;
    double minimum;
    double maximum;
};
inline constexpr std::array<InputLimit, 11> kRoomPlanLimits{{
    {&RoomPlanInputs::roomLength, 2.0, 100.0},
    {&RoomPlanInputs::roomWidth, 2.0, 100.0},
    {&RoomPlanInputs::ceilingHeight, 2.0, 30.0},
    {&RoomPlanInputs::screenBottom, 0.0, 20.0},
    {&RoomPlanInputs::screenGain, 0.1, 5.0},
    {&RoomPlanInputs::lensHeight, 0.1, 20.0},
    {&RoomPlanInputs::lumen, 10.0, 100000.0},
    {&RoomPlanInputs::lensSpacingCm, 1.0, 200.0},
    {&RoomPlanInputs::headHeight, 0.5, 2.5},
    {&RoomPlanInputs::rowPitch, 0.5, 3.0},
    {&RoomPlanInputs::seatWidth, 0.3, 1.5},
}};

// Every number within its limits (NaN takes the default), the factor one of 8, 6 and 4
// (others take the nearest), the second projector one of the three kinds (else none).
RoomPlanInputs Clamped(const RoomPlanInputs& inputs);

struct Point3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// A point on the screen plane: across (y) and up (z).
struct ScreenPoint {
    double y = 0.0, z = 0.0;
};

// The slide's corners as the screen shows them, as the audience sees them: top left, top
// right, bottom right, bottom left. A corner whose ray never reaches the screen plane (it
// runs parallel to it or away from it) is absent.
enum Corner { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };
using ScreenCorners = std::array<std::optional<ScreenPoint>, 4>;

// A pinhole projector with its lens at lens, its axis aimed at aim, its slide's sides
// level (the slide's width stays horizontal), throwing a slide of slideWidth x slideHeight
// (millimetres) through a focal length in millimetres: where the slide's corners land on
// the screen plane x = 0.
ScreenCorners ProjectCorners(const Point3& lens, const Point3& aim, double slideWidth,
                             double slideHeight, double focalLength);

enum class Edge { Top, Bottom, Left, Right };

// Where the projector stands among the rows.
enum class ProjectorAmongRows { NoRows, BeforeFirst, Between, BehindLast };

enum class Brightness { TooDark, DarkenedRoom, HalfDarkened, LitRoom };

// Everything the room plan shows, from the calculator's state and the inputs.
struct RoomPlan {
    RoomPlanInputs inputs; // as clamped
    // From the calculator.
    double imageWidth = 0.0;  // W
    double imageHeight = 0.0; // H = W x slide height / slide width
    double distance = 0.0;    // the lens from the screen, along the floor
    double screenWidth = 0.0;
    double screenHeight = 0.0;

    Point3 lens;        // x = distance, centred, at the lens height
    Point3 imageCentre; // the screen's centre, where the axis points

    double tiltDegrees = 0.0; // positive when the projector is aimed up

    ScreenCorners corners;      // the image as it lands on the screen
    bool imageWhole = false;    // all four corners reach the screen
    double topWidthCm = 0.0;    // the image's top edge on the screen
    double bottomWidthCm = 0.0; // its bottom edge
    double keystoneCm = 0.0;    // top minus bottom
    double heightOnScreenCm = 0.0;
    double imageTop = 0.0;    // the image's highest point above the floor
    double imageBottom = 0.0; // its lowest point

    // Rows, in metres from the screen.
    double firstRow = 0.0;                 // 2 x H
    double lastRow = 0.0;                  // the factor x H, within the room
    std::vector<double> rows;              // every row at the row pitch
    std::vector<std::int32_t> seatsPerRow; // seats of the seat width within 30 degrees
    std::int32_t seats = 0;                // all rows together
    ProjectorAmongRows projectorAmongRows = ProjectorAmongRows::NoRows;
    std::int32_t rowsBeforeProjector = 0; // rows between the screen and the projector

    // The beam's lower edge (the lower beam of a pair) over the heads of the rows between
    // the screen and the projector: the least clearance (centimetres, negative when it hits
    // them) and, when it hits, the nearest distance from the screen of a row it hits. None
    // when no row lies before the projector or the image's bottom misses the screen.
    std::optional<double> clearanceCm;
    std::optional<double> hitsHeadsFrom;

    double illuminanceLux = 0.0; // lumen / (W x H)
    double luminance = 0.0;      // cd/m2: gain x E / pi
    Brightness brightness = Brightness::TooDark;
    double widestAt100Lux = 0.0; // the widest image this projector lights at 100 lx

    // The second projector of a dissolve pair: both lenses and both images, the largest
    // distance between their corresponding corners (millimetres) and the edge it lies on.
    std::optional<std::array<Point3, 2>> pairLenses;
    std::array<ScreenCorners, 2> pairCorners;
    std::optional<double> pairMismatchMm;
    Edge pairMismatchEdge = Edge::Top;

    // Warnings.
    bool projectorOutsideRoom = false; // the distance exceeds the room's length
    bool screenAboveCeiling = false;
    bool imageAboveCeiling = false;
    bool firstRowBehindLast = false;
};

// The 30 degrees either side of the screen's centre line that bound the seating.
inline constexpr double kViewingAngleDegrees = 30.0;

RoomPlan ComputeRoomPlan(const ProjectionState& state, const RoomPlanInputs& inputs);
