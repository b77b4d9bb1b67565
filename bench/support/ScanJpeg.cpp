/*
 * Makes a benchmark's input and baseline: WriteScanJpeg paints a fixed-seed scene of a vertical
 * gradient, 400 translucent ellipses and per-pixel grain, then saves it as a JPEG. ReadScanWithQt
 * times a Qt decode of that file at kScanShownSize.
 */
#include "ScanJpeg.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>

bool WriteScanJpeg(const std::string& path) {
    QImage scan(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&scan);
    QLinearGradient sky(0, 0, 0, 4000);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(0.6, QColor(230, 200, 160));
    sky.setColorAt(1, QColor(60, 90, 40));
    painter.fillRect(scan.rect(), sky);
    // Fixed seed, so every call draws the same shapes and grain; the same generator goes on into
    // the grain loop.
    QRandomGenerator random(16);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(static_cast<int>(random.bounded(360)),
                                         60 + static_cast<int>(random.bounded(150)),
                                         80 + static_cast<int>(random.bounded(170)), 160));
        painter.drawEllipse(QPointF(random.bounded(6000), random.bounded(4000)),
                            20 + random.bounded(400), 20 + random.bounded(300));
    }
    // The painter is ended before the pixels are changed directly through scanLine.
    painter.end();
    for (int y = 0; y < scan.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x) {
            // bounded(17) gives 0 to 16, so grain runs from -8 to +8.
            const int grain = static_cast<int>(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] =
                qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                     std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    QImageWriter writer(QString::fromStdString(path), "jpeg");
    writer.setQuality(90);
    return writer.write(scan);
}

double ReadScanWithQt(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    QImageReader reader(QString::fromStdString(path));
    // The target size is requested from the reader, so the scaling is part of the timed read.
    reader.setScaledSize(kScanShownSize);
    const QImage image = reader.read();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Returns -1 when the read failed or gave another size, so a bad timing cannot pass as a
    // result.
    return image.size() == kScanShownSize ? took.count() : -1.0;
}
