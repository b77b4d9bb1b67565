#pragma once

#include <QSize>

#include <string>

// A photograph-like slide scan of 6000 x 4000 pixels (soft gradients, shapes of many colours,
// grain), the same every time, written to path as a JPEG of quality 90. False when it cannot
// be written.
bool WriteScanJpeg(const std::string& path);

// What the preview shows at most on one plain screen with the printed sheet: the sheet's
// frame, 749 x 509 device pixels. A scan is decoded at this size.
inline const QSize kScanShownSize(749, 509);

// Qt's reader decoding the scan at kScanShownSize, the floor of any load of it: seconds.
double ReadScanWithQt(const std::string& path);
