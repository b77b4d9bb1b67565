#include "ScreenCover.h"

namespace {
constexpr double kOverflowTolerance = 0.0051; // metres
} // namespace

bool ImageOverflowsScreen(double imageWidth, double imageHeight, double screenWidth,
                          double screenHeight) {
    // The image has the slide's aspect; below 1 the fit's half centimetre grows in height.
    const double aspect = imageHeight > 0 ? imageWidth / imageHeight : 1.0;
    const double heightTolerance =
        aspect > 0.0 && aspect < 1.0 ? kOverflowTolerance / aspect : kOverflowTolerance;
    return imageWidth > screenWidth + kOverflowTolerance ||
           imageHeight > screenHeight + heightTolerance;
}
