#pragma once

// Whether an image is larger than the screen: wider or higher by more than half a
// centimetre (the fit to the screen adds 0.005 m). All sizes in metres.
bool ImageOverflowsScreen(double imageWidth, double imageHeight, double screenWidth,
                          double screenHeight);
