/*
 * Keeps the own-lens list in the store's LensListSection as numbered key groups plus the table
 * series. Loading keeps each slot up to kMaxOwnLenses whose kind word is known, whose format word
 * is also known for beamers, and that CheckLens accepts. Saving writes the list from slot 1,
 * blanks the kind of later slots still set, writes any series and syncs.
 */
#include "LensListSection.h"

#include "ProfileStore.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace {

// Kinds and formats are stored as words, so a hand-edited file stays readable.
constexpr std::array<std::string_view, 3> kKindWords{"Fixed", "Zoom", "Beamer"};
constexpr std::array<std::string_view, kBeamerFormatCount> kFormatWords{"16:9", "16:10", "4:3",
                                                                        "1:1"};
constexpr std::string_view kSeriesKey = "Table Series";
constexpr std::int32_t kAbsent = std::numeric_limits<std::int32_t>::min();

// "Lens 07 From": entries numbered from 01.
std::string Key(int entry, std::string_view field) {
    std::string key = "Lens ";
    key += static_cast<char>('0' + entry / 10 % 10);
    key += static_cast<char>('0' + entry % 10);
    key += ' ';
    return key += field;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& words, const std::string& word) {
    // The match is exact and case-sensitive; an empty or unknown word gives nothing. The position
    // found is cast to the enum, so each array's order must follow its enum's values.
    const auto it = std::find(words.begin(), words.end(), word);
    if (it == words.end())
        return std::nullopt;
    return static_cast<int>(it - words.begin());
}

std::optional<OwnLens> ReadEntry(const ProfileStore& store, int entry, std::int32_t focalMax) {
    const std::optional<int> kind =
        IndexOf(kKindWords, store.ReadString(LensListSection, Key(entry, "Kind")));
    if (!kind)
        return std::nullopt;
    OwnLens lens;
    lens.kind = static_cast<LensKind>(*kind);
    lens.name = store.ReadString(LensListSection, Key(entry, "Name"));
    // A missing number reads as kAbsent and is left to CheckLens to judge.
    lens.from = store.ReadInteger(LensListSection, Key(entry, "From"), kAbsent);
    lens.to = store.ReadInteger(LensListSection, Key(entry, "To"), kAbsent);
    if (lens.kind == LensKind::Beamer) {
        const std::optional<int> format =
            IndexOf(kFormatWords, store.ReadString(LensListSection, Key(entry, "Format")));
        if (!format)
            return std::nullopt;
        lens.format = static_cast<BeamerFormat>(*format);
    }
    // The ceiling passed is never below kStoredFocalCeiling; any problem CheckLens reports drops
    // the entry.
    if (CheckLens(lens, ProjectionState::focalMin, std::max(focalMax, kStoredFocalCeiling)) !=
        LensProblem::None)
        return std::nullopt;
    return lens;
}

} // namespace

OwnLensList LoadLensList(const ProfileStore& store, std::int32_t focalMax) {
    OwnLensList settings;
    // A rejected slot is skipped without stopping the loop, so later lenses close the gap and the
    // next save numbers them from 1.
    for (int entry = 1; entry <= kMaxOwnLenses; ++entry) {
        if (std::optional<OwnLens> lens = ReadEntry(store, entry, focalMax))
            settings.lenses.push_back(std::move(*lens));
    }
    // Any other or missing value leaves settings.series as OwnLensList sets it by default.
    const std::int32_t series = store.ReadInteger(LensListSection, kSeriesKey, kAbsent);
    if (series == static_cast<int>(LensSeries::Own) ||
        series == static_cast<int>(LensSeries::Standard))
        settings.series = static_cast<LensSeries>(series);
    return settings;
}

void SaveLensList(ProfileStore& store, const OwnLensList& settings) {
    // Lenses past kMaxOwnLenses are not saved.
    const int count = std::min(static_cast<int>(settings.lenses.size()), kMaxOwnLenses);
    for (int entry = 1; entry <= count; ++entry) {
        const OwnLens& lens = settings.lenses[static_cast<std::size_t>(entry - 1)];
        store.WriteString(LensListSection, Key(entry, "Name"), lens.name);
        store.WriteString(LensListSection, Key(entry, "Kind"),
                          kKindWords.at(static_cast<std::size_t>(lens.kind)));
        store.WriteInteger(LensListSection, Key(entry, "From"), lens.from);
        store.WriteInteger(LensListSection, Key(entry, "To"), lens.to);
        // A non-beamer keeps any old Format key, which loading reads only for beamers.
        if (lens.kind == LensKind::Beamer)
            store.WriteString(LensListSection, Key(entry, "Format"),
                              kFormatWords.at(static_cast<std::size_t>(lens.format)));
    }
    // An entry without a kind is no lens: what a longer list left behind stays unread.
    for (int entry = count + 1; entry <= kMaxOwnLenses; ++entry) {
        // Reading first leaves slots that never held a lens without an empty key.
        if (!store.ReadString(LensListSection, Key(entry, "Kind")).empty())
            store.WriteString(LensListSection, Key(entry, "Kind"), "");
    }
    if (settings.series)
        store.WriteInteger(LensListSection, kSeriesKey, static_cast<int>(*settings.series));
    store.Sync();
}
