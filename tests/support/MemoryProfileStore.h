#pragma once

#include "ProfileStore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A profile store held in memory, for tests. Every value is kept as text, so a test can
// plant anything a damaged store might hold; reads and writes are logged in order as
// "section/key".
class MemoryProfileStore final : public ProfileStore {
public:
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const override;
    std::string ReadString(std::string_view section, std::string_view key) const override;
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void WriteString(std::string_view section, std::string_view key,
                     std::string_view text) override;
    bool Sync() override { return true; }

    // Stores any text under the key, as if written by someone else.
    void SetText(std::string_view section, std::string_view key, std::string_view text);
    void Remove(std::string_view section, std::string_view key);
    std::optional<std::string> Text(std::string_view section, std::string_view key) const;

    const std::vector<std::string>& ReadLog() const { return readLog_; }
    const std::vector<std::string>& WriteLog() const { return writeLog_; }

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view section, std::string_view key) const;

    std::map<std::string, Section, std::less<>> sections_;
    mutable std::vector<std::string> readLog_;
    std::vector<std::string> writeLog_;
};
