/*
 * Checks that SaveLensList and LoadLensList keep a list of lenses in a section of its own in a
 * MemoryProfileStore, with one numbered group of keys per entry. The tests cover a round trip, the
 * text written, a shorter list replacing a longer one, and damaged entries dropped one at a time
 * while the rest load. They also cover hand-written entries with gaps and the cap of fifty
 * entries.
 */
#include "LensListSection.h"
#include "MemoryProfileStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The sample holds one entry of each kind and each beamer format, an empty name, and a name with
// non-ASCII bytes, a semicolon, quotes and an equals sign.
const std::vector<OwnLens> kSample{
    {"Leitz Colorplan 90", LensKind::Fixed, 900, 900},
    {"Zoom \xc3\xa9\xc3\xa9n; \"a=b\"", LensKind::Zoom, 700, 1200},
    {"", LensKind::Beamer, 150, 200, BeamerFormat::Wide16x10},
    {"Oude beamer", LensKind::Beamer, 180, 180, BeamerFormat::Classic4x3},
    {"Vierkant", LensKind::Beamer, 100, 1500, BeamerFormat::Square1x1},
};

// Key(2, "Kind") gives "Lens 02 Kind". Numbering starts at 1, so entry 2 is kSample[1].
std::string Key(int entry, const char* field) {
    char key[32];
    std::snprintf(key, sizeof key, "Lens %02d %s", entry, field);
    return key;
}

TEST(LensListSection, SavedListComesBackWholeInOrder) {
    MemoryProfileStore store;
    SaveLensList(store, {kSample, LensSeries::Standard});
    const OwnLensList loaded = LoadLensList(store, 3000);
    EXPECT_EQ(loaded.lenses, kSample);
    EXPECT_EQ(loaded.series, LensSeries::Standard);
    // Written in its own section, readable by hand.
    EXPECT_EQ(store.Text("My Lenses", "Lens 02 Kind"), "Zoom");
    EXPECT_EQ(store.Text("My Lenses", "Lens 03 Format"), "16:10");
    EXPECT_EQ(store.Text("My Lenses", "Lens 02 To"), "1200");
    EXPECT_FALSE(store.Text("Settings", "Lens 01 Kind").has_value());
}

TEST(LensListSection, EmptyStoreGivesNoLensesAndNoSeries) {
    MemoryProfileStore store;
    const OwnLensList loaded = LoadLensList(store, 3000);
    EXPECT_TRUE(loaded.lenses.empty());
    EXPECT_FALSE(loaded.series.has_value());
}

TEST(LensListSection, ShorterListLeavesNoOldEntriesBehind) {
    MemoryProfileStore store;
    SaveLensList(store, {kSample, LensSeries::Own});
    // The second save, of one lens, must remove entries 02 to 05 left by the first.
    SaveLensList(store, {{kSample[3]}, LensSeries::Own});
    const OwnLensList loaded = LoadLensList(store, 3000);
    EXPECT_EQ(loaded.lenses, std::vector<OwnLens>{kSample[3]});
}

TEST(LensListSection, DamagedEntriesAreDroppedTheRestKept) {
    struct Damage {
        const char* name;
        const char* field;
        const char* text; // nullptr removes the key
    };
    const Damage damages[] = {
        {"kind unknown", "Kind", "Tele"},
        {"kind in Dutch", "Kind", "Zoom "},
        {"kind removed", "Kind", nullptr},
        {"from not a number", "From", "70,0"},
        {"from removed", "From", nullptr},
        {"to beyond 32 bits", "To", "99999999999"},
        {"to below from", "To", "600"},
        {"from below the focal minimum", "From", "249"},
        {"to beyond the largest focal maximum", "To", "20001"},
        {"name of 41 characters", "Name", "12345678901234567890123456789012345678901"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        MemoryProfileStore store;
        SaveLensList(store, {kSample, std::nullopt});
        if (d.text)
            store.SetText("My Lenses", Key(2, d.field), d.text);
        else
            store.Remove("My Lenses", Key(2, d.field));
        const OwnLensList loaded = LoadLensList(store, 3000);
        EXPECT_EQ(loaded.lenses,
                  (std::vector<OwnLens>{kSample[0], kSample[2], kSample[3], kSample[4]}));
    }
}

TEST(LensListSection, DamagedBeamerEntriesAreDropped) {
    const struct {
        const char* name;
        const char* field;
        const char* text;
    } damages[] = {
        {"format unknown", "Format", "21:9"},
        {"ratio 0", "From", "0"},
        {"ratio above 15.00", "To", "1501"},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        MemoryProfileStore store;
        SaveLensList(store, {kSample, std::nullopt});
        store.SetText("My Lenses", Key(3, d.field), d.text);
        const OwnLensList loaded = LoadLensList(store, 3000);
        EXPECT_EQ(loaded.lenses,
                  (std::vector<OwnLens>{kSample[0], kSample[1], kSample[3], kSample[4]}));
    }
}

TEST(LensListSection, HandWrittenEntriesWithGapsAreRead) {
    MemoryProfileStore store;
    // Entries need not be consecutive. Entries 07 and 50 load as the first two, with empty names
    // since no Name key is set. Entry 51 lies beyond the fifty entries and is ignored, and the
    // unrecognised series number gives no series.
    store.SetText("My Lenses", "Lens 07 Kind", "Fixed");
    store.SetText("My Lenses", "Lens 07 From", "1350");
    store.SetText("My Lenses", "Lens 07 To", "1350");
    store.SetText("My Lenses", "Lens 50 Kind", "Zoom");
    store.SetText("My Lenses", "Lens 50 From", "1100");
    store.SetText("My Lenses", "Lens 50 To", "2000");
    store.SetText("My Lenses", "Lens 51 Kind", "Fixed"); // beyond the list's length
    store.SetText("My Lenses", "Lens 51 From", "900");
    store.SetText("My Lenses", "Lens 51 To", "900");
    store.SetText("My Lenses", "Table Series", "7");
    const OwnLensList loaded = LoadLensList(store, 3000);
    EXPECT_EQ(loaded.lenses, (std::vector<OwnLens>{{"", LensKind::Fixed, 1350, 1350},
                                                   {"", LensKind::Zoom, 1100, 2000}}));
    EXPECT_FALSE(loaded.series.has_value());
}

TEST(LensListSection, LensAboveALoweredFocalMaximumIsKept) {
    MemoryProfileStore store;
    // A lens saved above the second argument of LoadLensList still loads.
    SaveLensList(store, {{{"Tele", LensKind::Fixed, 2500, 2500}}, LensSeries::Own});
    EXPECT_EQ(LoadLensList(store, 1000).lenses.size(), 1u);
}

TEST(LensListSection, NoMoreThanFiftyEntriesAreWritten) {
    MemoryProfileStore store;
    // Sixty entries are saved but only the first fifty are written, so no key for entry 51 exists.
    std::vector<OwnLens> many(60, OwnLens{"x", LensKind::Fixed, 500, 500});
    SaveLensList(store, {many, LensSeries::Own});
    EXPECT_EQ(LoadLensList(store, 3000).lenses.size(), 50u);
    EXPECT_FALSE(store.Text("My Lenses", "Lens 51 Kind").has_value());
}

} // namespace
