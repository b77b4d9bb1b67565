/*
 * Keeps each section as a map from key to text inside a map of sections. Both maps use transparent
 * comparison, so string_view lookups need no temporary string. Reads and writes through the
 * ProfileStore interface append "section/key" to their log before they touch the maps. SetText,
 * Remove and Text work on the maps directly and log nothing, so a test can plant or inspect values
 * without changing either log. Integers are stored as their decimal text and parsed back when
 * read.
 */
#include "MemoryProfileStore.h"

#include "StoredInteger.h"

namespace {

// Joins section and key with a slash: "Settings" and "Distance" give "Settings/Distance".
std::string LogEntry(std::string_view section, std::string_view key) {
    std::string entry(section);
    entry += '/';
    entry += key;
    return entry;
}

} // namespace

std::int32_t MemoryProfileStore::ReadInteger(std::string_view section, std::string_view key,
                                             std::int32_t fallback) const {
    // The read is logged before the lookup, so a missing key still shows in ReadLog.
    readLog_.push_back(LogEntry(section, key));
    const std::string* text = Find(section, key);
    if (text == nullptr)
        return fallback;
    // Text that ParseStoredInteger cannot use falls back just as a missing key does, so a damaged
    // value planted with SetText yields fallback.
    return ParseStoredInteger(*text).value_or(fallback);
}

std::string MemoryProfileStore::ReadString(std::string_view section, std::string_view key) const {
    readLog_.push_back(LogEntry(section, key));
    const std::string* text = Find(section, key);
    // A missing key reads as an empty string, the same as a key stored empty.
    return text != nullptr ? *text : std::string();
}

void MemoryProfileStore::WriteInteger(std::string_view section, std::string_view key,
                                      std::int32_t value) {
    writeLog_.push_back(LogEntry(section, key));
    SetText(section, key, std::to_string(value));
}

void MemoryProfileStore::WriteString(std::string_view section, std::string_view key,
                                     std::string_view text) {
    writeLog_.push_back(LogEntry(section, key));
    SetText(section, key, text);
}

void MemoryProfileStore::SetText(std::string_view section, std::string_view key,
                                 std::string_view text) {
    auto found = sections_.find(section);
    // A section is created on its first write.
    if (found == sections_.end())
        found = sections_.emplace(std::string(section), Section{}).first;
    // insert_or_assign replaces an existing value, so a key holds only its latest text.
    found->second.insert_or_assign(std::string(key), std::string(text));
}

void MemoryProfileStore::Remove(std::string_view section, std::string_view key) {
    const auto found = sections_.find(section);
    if (found == sections_.end())
        return;
    const auto value = found->second.find(key);
    if (value != found->second.end())
        found->second.erase(value);
}

std::optional<std::string> MemoryProfileStore::Text(std::string_view section,
                                                    std::string_view key) const {
    const std::string* text = Find(section, key);
    if (text == nullptr)
        return std::nullopt;
    return *text;
}

const std::string* MemoryProfileStore::Find(std::string_view section, std::string_view key) const {
    const auto found = sections_.find(section);
    if (found == sections_.end())
        return nullptr;
    const auto value = found->second.find(key);
    return value != found->second.end() ? &value->second : nullptr;
}
