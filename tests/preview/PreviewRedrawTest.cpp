#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "HeldPicture.h"
#include "PreviewImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QSize kPane(361, 241);

struct Step {
    PreviewInputs inputs;
    bool picture = false;
    std::optional<QRect> clip{}; // a repaint of part of the pane, for both drawings
    QSize pane = kPane;
};

struct RedrawCase {
    std::string name;
    std::vector<Step> steps;
};

Step Width(double imageWidth, double screenWidth = 3.0) {
    return {{screenWidth, 2.0, 34.8, 23.4, imageWidth}};
}

// The image widths of the default projection (7 m, slide 34.8 mm) as the focal slider walks
// the lens list, up and back down.
std::vector<Step> FocalWalk() {
    const double lenses[] = {25,  35,  45,  50,  60,  70,  85,  90,
                             105, 120, 135, 150, 180, 200, 250, 300};
    std::vector<Step> steps;
    for (double f : lenses)
        steps.push_back(Width(7.0 * 34.8 / f));
    for (auto it = std::rbegin(lenses); it != std::rend(lenses); ++it)
        steps.push_back(Width(7.0 * 34.8 / *it));
    return steps;
}

// Each step drawn into a preview that may repaint only what changed, and into one whose
// drawings are all over the whole frame (a repaint clip that covers it): every pixel agrees
// after every step.
TEST(PreviewRedraw, RepaintingOnlyWhatChangedLeavesWhatAWholeDrawingLeaves) {
    const PictureBuffer picture = [] {
        PictureBuffer held = HeldPicture(
            MakeBmp({.width = 3, .height = 2, .pixels = {0xff0000, 0x00ff00, 0x0000ff, 1, 2, 3}}));
        held.pictureLoaded = ParseBitmapHeader(held);
        return held;
    }();
    const RedrawCase cases[] = {
        {"focal slider across the lens list", FocalWalk()},
        {"across the screen's edges and back",
         {Width(2.5), Width(2.9), Width(3.0), Width(3.005), Width(3.01), Width(3.1), Width(3.5),
          Width(3.05), Width(2.99), Width(2.0)}},
        // An image a pixel larger than the screen's interior both ways, yet within the
        // tolerance: the screen is left unpainted and has no overflow outline.
        {"from a screen left unpainted to a painted one",
         {Step{{3.0, 2.0, 36.0, 24.0, 3.003}, false, std::nullopt, QSize(1921, 1281)},
          Step{{3.0, 2.0, 36.0, 24.0, 2.99}, false, std::nullopt, QSize(1921, 1281)}}},
        {"down to no image and up again", {Width(1.0), Width(0.01), Width(0.0), Width(0.5)}},
        {"the screen changes between steps",
         {Width(2.7), Width(2.4, 4.0), Width(2.2, 4.0), Width(2.0), Width(2.6, 2.5)}},
        {"a picture in between",
         {Width(2.7), Step{{3.0, 2.0, 34.8, 23.4, 2.5}, true}, Width(2.3), Width(2.1)}},
        {"a repaint of part of the pane in between",
         {Width(2.7), Step{{3.0, 2.0, 34.8, 23.4, 2.5}, false, QRect(40, 30, 50, 60)}, Width(2.3),
          Width(2.8)}},
        {"the pane changes size",
         {Width(2.7), Step{{3.0, 2.0, 34.8, 23.4, 2.5}, false, std::nullopt, QSize(201, 101)},
          Width(2.6), Width(2.9)}},
    };
    for (const RedrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewCache cacheA, cacheB;
        PreviewImage stepwise(qRgb(1, 2, 3), cacheA), whole(qRgb(1, 2, 3), cacheB);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            const PictureBuffer none;
            const PictureBuffer& shown = step.picture ? picture : none;
            const QRect everything(QPoint(-PreviewImage::kMargin, -PreviewImage::kMargin),
                                   step.pane.grownBy({7, 7, 7, 7}));
            stepwise.DrawPreview(step.pane, step.inputs, shown, step.clip, true);
            whole.DrawPreview(step.pane, step.inputs, shown, step.clip.value_or(everything), true);
            ASSERT_TRUE(stepwise.Image() == whole.Image());
        }
    }
}

} // namespace
