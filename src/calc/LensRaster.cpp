/*
 * Converts between the options dialog's seventeen ticked standard focal lengths and the
 * twenty-slot lens list.
 */
#include "LensRaster.h"

#include <cstddef>

StandardChecks CheckedStandardFocalLengths(const LensSlots& lenses) {
    StandardChecks checked{};
    for (const std::int32_t slot : lenses) {
        // The first slot of 0 or less ends the list; values after it are ignored.
        if (slot <= 0) {
            break;
        }
        for (std::size_t i = 0; i < StandardFocalLengths.size(); ++i) {
            if (StandardFocalLengths[i].tenthsMm == slot) {
                checked[i] = true;
            }
        }
    }
    return checked;
}

static_assert(StandardFocalLengths.size() <= LensRasterSlots,
              "every standard focal length fits into the list at once");

LensSlots SlotsFromCheckedStandardFocalLengths(const StandardChecks& checked) {
    LensSlots lenses{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < StandardFocalLengths.size(); ++i) {
        if (checked[i]) {
            // At most seventeen writes happen, so the untouched slots stay 0 and end the list.
            lenses[next++] = StandardFocalLengths[i].tenthsMm;
        }
    }
    return lenses;
}
