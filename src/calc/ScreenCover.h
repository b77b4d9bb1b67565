#pragma once

// Whether an image is larger than the screen: wider by more than half a centimetre, or
// higher by more than half a centimetre (the fit to the screen adds 0.005 m to the width).
// An upright image (narrower than it is high) may be higher by half a centimetre divided by
// its width : height, as much as the fit adds to its height. All sizes in metres.
bool ImageOverflowsScreen(double imageWidth, double imageHeight, double screenWidth,
                          double screenHeight);
