/*
 * Tests LoadSettings and SaveSettings, which move a ProjectionState and the last picture path to
 * and from the "Settings" section of a MemoryProfileStore. Most loads go through the Load helper.
 * It starts from SampleState and a stale path, so a key the load skips shows up as a sample value
 * instead of passing by luck. The tests fix the key order through the store's read and write logs
 * and the half-up scaling of quantities into whole counts. They also cover the fallbacks for
 * absent, unreadable and non-positive values, and the rule that the result type is applied after
 * the image width is computed.
 */
#include "SettingsSection.h"
#include "MemoryProfileStore.h"
#include "SampleSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The section's keys in the order they are read and written.
std::vector<std::string> SectionKeys() {
    // The twelve named keys come first, followed by twenty lens positions with two-digit indices,
    // one for each entry of the lens raster.
    std::vector<std::string> keys{
        "Last Image File",  "Focal Length", "Distance",        "Slide Width",
        "Slide Height",     "Screen Width", "Screen Height",   "Result Type",
        "Max Focal Length", "Max Distance", "Max Image Width", "Lens Raster",
    };
    for (const char* n : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                          "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"})
        keys.push_back(std::string("Lens Pos ") + n);
    return keys;
}

// Prefixes each key with "Settings/", the form in which the store's logs record each access.
std::vector<std::string> InSection(const std::vector<std::string>& keys) {
    std::vector<std::string> entries;
    for (const std::string& key : keys)
        entries.push_back("Settings/" + key);
    return entries;
}

// Loads into the sample state, so that a value the load failed to set shows.
ProjectionState Load(const MemoryProfileStore& store, std::string* path = nullptr) {
    ProjectionState state = SampleState();
    // A non-empty stale path shows whether the load overwrites the path even when the key is
    // absent; the empty-store test expects "".
    std::string lastImagePath = "stale.bmp";
    LoadSettings(store, state, lastImagePath);
    if (path != nullptr)
        *path = lastImagePath;
    return state;
}

TEST(SettingsSection, EmptyStoreGivesEveryDefault) {
    MemoryProfileStore store;
    std::string path;
    const ProjectionState state = Load(store, &path);

    EXPECT_EQ(path, "");
    EXPECT_DOUBLE_EQ(state.focalLength, 90.0);
    EXPECT_DOUBLE_EQ(state.distance, 7.0);
    EXPECT_DOUBLE_EQ(state.slideWidth, 34.8);
    EXPECT_DOUBLE_EQ(state.slideHeight, 23.4);
    EXPECT_DOUBLE_EQ(state.screenWidth, 3.0);
    EXPECT_DOUBLE_EQ(state.screenHeight, 2.0);
    // The image width is derived rather than stored: 7.0 * 34.8 / 90.0 is about 2.70667.
    EXPECT_NEAR(state.imageWidth, 2.7067, 0.00005);
    EXPECT_DOUBLE_EQ(state.imageWidth, 7.0 * 34.8 / 90.0);
    EXPECT_EQ(state.resultType, ResultImageWidth);
    EXPECT_EQ(state.focalMax, 3000);
    EXPECT_EQ(state.distanceMax, 5000);
    EXPECT_EQ(state.imageWidthMax, 1500);
    EXPECT_EQ(state.lensRaster.snapEnabled, 1);
    const LensSlots defaults{250,  350,  450,  500,  600,  700,  850, 900, 1050, 1200,
                             1350, 1500, 1800, 2000, 2500, 3000, -1,  0,   0,    0};
    EXPECT_EQ(state.lensRaster.lenses, defaults);
}

// Save and load each run once on the same store. Because the logs must equal SectionKeys exactly,
// each key is accessed once and in table order, so reordering or adding keys breaks this test.
TEST(SettingsSection, ReadsAndWritesEveryKeyInTheTablesOrder) {
    MemoryProfileStore store;
    SaveSettings(store, SampleState(), samplePath);
    Load(store);
    EXPECT_EQ(store.WriteLog(), InSection(SectionKeys()));
    EXPECT_EQ(store.ReadLog(), InSection(SectionKeys()));
}

// This test loads into a default-constructed state instead of the sample, and checks that the
// image width is recomputed as distance * slide width / focal length.
TEST(SettingsSection, SaveThenLoadKeepsEveryStoredValue) {
    MemoryProfileStore store;
    const ProjectionState saved = SampleState();
    SaveSettings(store, saved, samplePath);

    ProjectionState loaded;
    std::string path;
    LoadSettings(store, loaded, path);
    ExpectSameStoredValues(loaded, saved);
    EXPECT_EQ(path, samplePath);
    EXPECT_DOUBLE_EQ(loaded.imageWidth, saved.distance * saved.slideWidth / saved.focalLength);
}

TEST(SettingsSection, SaveRoundsToStoredCountsHalfUpAndLoadMultiplies) {
    ProjectionState state;
    state.focalLength = 85.04;
    state.distance = 3.456;
    state.slideWidth = 35.25;
    state.slideHeight = 23.44;
    state.screenWidth = 2.5;
    state.screenHeight = 1.994;
    MemoryProfileStore store;
    SaveSettings(store, state, "");

    struct Case {
        const char* key;
        const char* stored;
        // A pointer to member lets one loop check a different double field in each case.
        double ProjectionState::*field;
        double loaded;
    };
    const Case cases[] = {
        {"Focal Length", "850", &ProjectionState::focalLength, 85.0},
        {"Distance", "346", &ProjectionState::distance, 3.46},
        {"Slide Width", "353", &ProjectionState::slideWidth, 35.3},
        {"Slide Height", "234", &ProjectionState::slideHeight, 23.4},
        {"Screen Width", "250", &ProjectionState::screenWidth, 2.5},
        {"Screen Height", "199", &ProjectionState::screenHeight, 1.99},
    };
    const ProjectionState loaded = Load(store);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.Text("Settings", c.key), c.stored);
        EXPECT_DOUBLE_EQ(loaded.*c.field, c.loaded);
    }
    // Saving an empty path stores an empty "Last Image File" value rather than omitting the key.
    EXPECT_EQ(store.Text("Settings", "Last Image File"), "");
}

// The load multiplies the count by the double 0.1, so "348" gives 34.800000000000004, not the
// literal 34.8. Exact expectations must be built as count * 0.1.
TEST(SettingsSection, LoadMultipliesByTheDoubleConstant) {
    MemoryProfileStore store;
    store.SetText("Settings", "Slide Width", "348");
    const ProjectionState state = Load(store);
    EXPECT_EQ(state.slideWidth, 348 * 0.1);
    EXPECT_EQ(state.slideWidth, 34.800000000000004);
    EXPECT_NE(state.slideWidth, 34.8);
}

// Each slot is saved as 1000 + i, then slot 3 is removed. Only that slot falls back, to 500, its
// default in the empty-store test, while its neighbours keep their stored values.
TEST(SettingsSection, AbsentLensPositionTakesItsOwnDefaultOnly) {
    MemoryProfileStore store;
    ProjectionState saved;
    for (int i = 0; i < LensRasterSlots; ++i)
        saved.lensRaster.lenses[i] = 1000 + i;
    SaveSettings(store, saved, "");
    store.Remove("Settings", "Lens Pos 03");

    const ProjectionState loaded = Load(store);
    for (int i = 0; i < LensRasterSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.lensRaster.lenses[i], i == 3 ? 500 : 1000 + i);
    }
}

// The load checks values against neither the stored maxima nor each other. Focal length "5000"
// loads as 500.0 beside a max of 3000, the int32 maximum distance loads as 21474836.47, and
// negative maxima and snap values pass through. The computed image width must still be finite.
TEST(SettingsSection, ValuesBeyondTheirLimitsLoadAsStored) {
    MemoryProfileStore store;
    store.SetText("Settings", "Focal Length", "5000");
    store.SetText("Settings", "Max Focal Length", "3000");
    store.SetText("Settings", "Distance", "2147483647");
    store.SetText("Settings", "Slide Width", "1");
    store.SetText("Settings", "Max Distance", "-5");
    store.SetText("Settings", "Lens Raster", "-3");
    store.SetText("Settings", "Lens Pos 00", "99999");

    const ProjectionState state = Load(store);
    EXPECT_DOUBLE_EQ(state.focalLength, 500.0);
    EXPECT_EQ(state.focalMax, 3000);
    EXPECT_DOUBLE_EQ(state.distance, 21474836.47);
    EXPECT_DOUBLE_EQ(state.slideWidth, 0.1);
    EXPECT_EQ(state.distanceMax, -5);
    EXPECT_EQ(state.lensRaster.snapEnabled, -3);
    EXPECT_EQ(state.lensRaster.lenses[0], 99999);
    EXPECT_TRUE(std::isfinite(state.imageWidth));
}

// With focal length 80, distance 5 and slide width 36, the image width is 5 * 36 / 80 = 2.25. It
// is computed whichever result type is stored, and the stored type is still kept.
TEST(SettingsSection, StoredResultTypeIsTakenOnlyAfterTheImageWidthIsComputed) {
    for (const int resultType : {ResultFocalLength, ResultDistance}) {
        SCOPED_TRACE(resultType);
        MemoryProfileStore store;
        store.SetText("Settings", "Focal Length", "800");
        store.SetText("Settings", "Distance", "500");
        store.SetText("Settings", "Slide Width", "360");
        store.SetText("Settings", "Result Type", std::to_string(resultType));

        const ProjectionState state = Load(store);
        EXPECT_EQ(state.resultType, resultType);
        EXPECT_EQ(state.focalLength, 800 * 0.1);
        EXPECT_EQ(state.distance, 500 * 0.01);
        EXPECT_DOUBLE_EQ(state.imageWidth, 2.25);
    }
}

// Only the three result buttons are result types: anything else would leave no button
// pressed and the image width unsettable, so it loads as the computed image width.
TEST(SettingsSection, StoredResultTypeOutsideTheButtonsLoadsAsImageWidth) {
    // Both int32 extremes are included so that the range check is exercised at the ends of the
    // stored type.
    const struct {
        const char* stored;
        std::int32_t expected;
    } cases[] = {
        {"0", ResultFocalLength},          {"1", ResultDistance},
        {"2", ResultImageWidth},           {"3", ResultImageWidth},
        {"7", ResultImageWidth},           {"-1", ResultImageWidth},
        {"-2147483648", ResultImageWidth}, {"2147483647", ResultImageWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MemoryProfileStore store;
        store.SetText("Settings", "Result Type", c.stored);
        EXPECT_EQ(Load(store).resultType, c.expected);
    }
}

// Stored counts of zero or less load as the quantity's minimum rather than its default; for
// example "0" focal length becomes 25.0 and "-1" distance becomes 0.2. Focal length divides in the
// image width, so this keeps the width finite and positive.
TEST(SettingsSection, QuantityOfZeroOrLessLoadsAsItsMinimum) {
    struct Case {
        const char* key;
        const char* stored;
        double ProjectionState::*field;
        double minimum;
    };
    const Case cases[] = {
        {"Focal Length", "0", &ProjectionState::focalLength, 25.0},
        {"Focal Length", "-2147483648", &ProjectionState::focalLength, 25.0},
        {"Distance", "-1", &ProjectionState::distance, 0.2},
        {"Slide Width", "0", &ProjectionState::slideWidth, 10.0},
        {"Slide Height", "-234", &ProjectionState::slideHeight, 10.0},
        {"Screen Width", "0", &ProjectionState::screenWidth, 0.2},
        {"Screen Height", "-1", &ProjectionState::screenHeight, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        MemoryProfileStore store;
        store.SetText("Settings", c.key, c.stored);
        const ProjectionState state = Load(store);
        EXPECT_DOUBLE_EQ(state.*c.field, c.minimum);
        EXPECT_TRUE(std::isfinite(state.imageWidth));
        EXPECT_GT(state.imageWidth, 0.0);
    }
}

// The expected defaults come from loading an empty store into the sample state. Each garbage text
// (non-numeric text, trailing letters, a number too large for 32 bits, empty text, a decimal
// fraction) is written to every key, and each stored value must still load as its default.
TEST(SettingsSection, UnreadableValuesLoadAsTheirDefaults) {
    MemoryProfileStore empty;
    const ProjectionState defaults = Load(empty);

    for (const char* garbage : {"abc", "12abc", "99999999999", "", "1.5"}) {
        SCOPED_TRACE(garbage);
        MemoryProfileStore store;
        for (const std::string& key : SectionKeys())
            store.SetText("Settings", key, garbage);
        std::string path;
        const ProjectionState state = Load(store, &path);
        ExpectSameStoredValues(state, defaults);
        EXPECT_EQ(state.imageWidth, defaults.imageWidth);
        EXPECT_EQ(path, garbage); // any text is a path; loading the picture decides
    }
}

} // namespace
