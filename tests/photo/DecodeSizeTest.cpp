/*
 * Checks PhotoDecodeSize against a table. Each side of the stored size is capped on its own at the
 * showable size, with no aspect kept. For example, 6000 x 100 gives 375 x 100. When the picture is
 * turned sideways the two limits swap, so 6000 x 4000 gives 255 x 375.
 */
#include "DecodePhoto.h"

#include <gtest/gtest.h>

namespace {

TEST(PhotoDecodeSize, EachDirectionAtMostWhatThePreviewShows) {
    const struct {
        const char* name;
        QSize stored;
        bool swaps;
        QSize showable;
        QSize decoded;
    } cases[] = {
        {"smaller: as stored", {300, 200}, false, {375, 255}, {300, 200}},
        {"exactly what shows: as stored", {375, 255}, false, {375, 255}, {375, 255}},
        {"a column more: one column less", {376, 255}, false, {375, 255}, {375, 255}},
        {"a row more: one row less", {375, 256}, false, {375, 255}, {375, 255}},
        {"a 6000 x 4000 scan", {6000, 4000}, false, {375, 255}, {375, 255}},
        {"wide and low: only the width shrinks", {6000, 100}, false, {375, 255}, {375, 100}},
        {"sideways portrait: the limits turn with it", {6000, 4000}, true, {375, 255}, {255, 375}},
        {"sideways, one direction within", {200, 4000}, true, {375, 255}, {200, 375}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhotoDecodeSize(c.stored, c.swaps, c.showable), c.decoded);
    }
}

} // namespace
