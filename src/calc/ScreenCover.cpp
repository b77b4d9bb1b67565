#include "ScreenCover.h"

namespace {
constexpr double kOverflowTolerance = 0.0051; // metres
} // namespace

bool ImageOverflowsScreen(double imageWidth, double imageHeight, double screenWidth,
                          double screenHeight) {
    return imageWidth > screenWidth + kOverflowTolerance ||
           imageHeight > screenHeight + kOverflowTolerance;
}
