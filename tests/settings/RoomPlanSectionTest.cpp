/*
 * Checks how LoadRoomPlan and SaveRoomPlan move a RoomPlanInputs between a MemoryProfileStore and
 * its "Room Plan" section. An empty store must give fixed defaults. A save must write only keys in
 * that section, storing scaled whole numbers that load back as the same doubles. Stored text that
 * is unreadable or out of range must fall back to the field's default, and saving must clamp what
 * it writes. The store's write log shows which keys a save touched.
 */
#include "RoomPlanSection.h"
#include "MemoryProfileStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RoomPlanSection, EmptyStoreGivesEveryDefault) {
    const MemoryProfileStore store;
    const RoomPlanInputs in = LoadRoomPlan(store);
    EXPECT_DOUBLE_EQ(in.roomLength, 12.0);
    EXPECT_DOUBLE_EQ(in.roomWidth, 8.0);
    EXPECT_DOUBLE_EQ(in.ceilingHeight, 3.0);
    EXPECT_DOUBLE_EQ(in.screenBottom, 1.0);
    EXPECT_DOUBLE_EQ(in.screenGain, 1.0);
    EXPECT_DOUBLE_EQ(in.lensHeight, 1.2);
    EXPECT_DOUBLE_EQ(in.lumen, 1000.0);
    EXPECT_EQ(in.second, SecondProjector::None);
    EXPECT_DOUBLE_EQ(in.lensSpacingCm, 20.0);
    EXPECT_EQ(in.lastRowFactor, 8);
    EXPECT_DOUBLE_EQ(in.headHeight, 1.3);
    EXPECT_DOUBLE_EQ(in.rowPitch, 0.9);
    EXPECT_DOUBLE_EQ(in.seatWidth, 0.5);
}

// Each field is given a value that is exact in its stored unit (23.45 m is 2345 cm, 32.5 cm is 325
// mm, a gain of 1.35 is 135 hundredths), so EXPECT_DOUBLE_EQ can compare the round trip.
TEST(RoomPlanSection, RoundTripInItsOwnSectionOnly) {
    RoomPlanInputs in;
    in.roomLength = 23.45;
    in.roomWidth = 11.5;
    in.ceilingHeight = 4.2;
    in.screenBottom = 0.85;
    in.screenGain = 1.35;
    in.lensHeight = 1.95;
    in.lumen = 2500;
    in.second = SecondProjector::SideBySide;
    in.lensSpacingCm = 32.5;
    in.lastRowFactor = 6;
    in.headHeight = 1.25;
    in.rowPitch = 1.05;
    in.seatWidth = 0.55;
    MemoryProfileStore store;
    // This key is planted in another section before the save, so the test shows the save neither
    // overwrites nor removes it.
    store.SetText("Settings", "Distance", "1234");
    SaveRoomPlan(store, in);
    // rfind(prefix, 0) == 0 is a starts-with test, so every logged write must carry the "Room
    // Plan/" prefix.
    for (const std::string& entry : store.WriteLog())
        EXPECT_EQ(entry.rfind("Room Plan/", 0), 0u) << entry;
    EXPECT_EQ(store.Text("Settings", "Distance"), "1234");
    // Stored as whole centimetres, millimetres, hundredths and lumen.
    EXPECT_EQ(store.Text("Room Plan", "Room Length"), "2345");
    EXPECT_EQ(store.Text("Room Plan", "Lens Spacing"), "325");
    EXPECT_EQ(store.Text("Room Plan", "Screen Gain"), "135");
    // The enum value is stored as its number, so SideBySide appears as "2".
    EXPECT_EQ(store.Text("Room Plan", "Second Projector"), "2");

    const RoomPlanInputs back = LoadRoomPlan(store);
    EXPECT_DOUBLE_EQ(back.roomLength, 23.45);
    EXPECT_DOUBLE_EQ(back.roomWidth, 11.5);
    EXPECT_DOUBLE_EQ(back.ceilingHeight, 4.2);
    EXPECT_DOUBLE_EQ(back.screenBottom, 0.85);
    EXPECT_DOUBLE_EQ(back.screenGain, 1.35);
    EXPECT_DOUBLE_EQ(back.lensHeight, 1.95);
    EXPECT_DOUBLE_EQ(back.lumen, 2500);
    EXPECT_EQ(back.second, SecondProjector::SideBySide);
    EXPECT_DOUBLE_EQ(back.lensSpacingCm, 32.5);
    EXPECT_EQ(back.lastRowFactor, 6);
    EXPECT_DOUBLE_EQ(back.headHeight, 1.25);
    EXPECT_DOUBLE_EQ(back.rowPitch, 1.05);
    EXPECT_DOUBLE_EQ(back.seatWidth, 0.55);
}

// Each case damages one key with text the load must reject: non-numeric text, a number too large
// for 32 bits, values outside the accepted range, empty text, a decimal fraction, enum numbers
// outside the enum, and hexadecimal notation.
TEST(RoomPlanSection, DamagedValuesTakeTheirDefaults) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Room Length", "twaalf"},
        {"Room Length", "99999999999"},
        {"Room Length", "100"},
        {"Room Width", "-800"},
        {"Ceiling Height", ""},
        {"Screen Gain", "0"},
        {"Lumen", "5"},
        {"Lens Spacing", "5000"},
        {"Head Height", "1.30"},
        {"Second Projector", "3"},
        {"Second Projector", "-1"},
        {"Last Row Factor", "5"},
        {"Last Row Factor", "acht"},
        {"Seat Width", "0x32"},
    };
    // A default-constructed RoomPlanInputs is both what is saved first and what every field must
    // equal after the damaged load.
    const RoomPlanInputs defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        MemoryProfileStore store;
        // Saving the defaults first makes every other key present and valid, so only the damaged
        // key can fall back; a field that differs afterwards shows a value that was wrongly
        // accepted.
        SaveRoomPlan(store, defaults);
        store.SetText("Room Plan", c.key, c.text);
        const RoomPlanInputs in = LoadRoomPlan(store);
        EXPECT_DOUBLE_EQ(in.roomLength, defaults.roomLength);
        EXPECT_DOUBLE_EQ(in.roomWidth, defaults.roomWidth);
        EXPECT_DOUBLE_EQ(in.ceilingHeight, defaults.ceilingHeight);
        EXPECT_DOUBLE_EQ(in.screenGain, defaults.screenGain);
        EXPECT_DOUBLE_EQ(in.lumen, defaults.lumen);
        EXPECT_DOUBLE_EQ(in.lensSpacingCm, defaults.lensSpacingCm);
        EXPECT_DOUBLE_EQ(in.headHeight, defaults.headHeight);
        EXPECT_DOUBLE_EQ(in.seatWidth, defaults.seatWidth);
        EXPECT_EQ(in.second, defaults.second);
        EXPECT_EQ(in.lastRowFactor, defaults.lastRowFactor);
    }
}

// A 500 m room length is stored as the cap 10000 centimetres, and a negative lumen is stored as
// 10, so clamping happens on save and not only on load.
TEST(RoomPlanSection, SavingClampsWhatItWrites) {
    RoomPlanInputs in;
    in.roomLength = 500;
    in.lumen = -3;
    MemoryProfileStore store;
    SaveRoomPlan(store, in);
    EXPECT_EQ(store.Text("Room Plan", "Room Length"), "10000");
    EXPECT_EQ(store.Text("Room Plan", "Lumen"), "10");
}

} // namespace
