#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The per-user profile functions: named 32-bit integers and strings in sections. Reads
// never fail (an absent or unreadable value gives the default or the empty text); writes
// may be buffered until Sync, and their failures are silent to the user.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;

    // The stored value when it is a whole number in the signed 32-bit range, else fallback.
    virtual std::int32_t ReadInteger(std::string_view section, std::string_view key,
                                     std::int32_t fallback) const = 0;

    // The stored text (UTF-8), or the empty text when it is absent or not a text.
    virtual std::string ReadString(std::string_view section, std::string_view key) const = 0;

    virtual void WriteInteger(std::string_view section, std::string_view key,
                              std::int32_t value) = 0;
    virtual void WriteString(std::string_view section, std::string_view key,
                             std::string_view text) = 0;

    // Makes every write so far durable in one step. False when that failed; the program
    // goes on either way.
    virtual bool Sync() = 0;

protected:
    ProfileStore() = default;
    ProfileStore(const ProfileStore&) = default;
    ProfileStore& operator=(const ProfileStore&) = default;
};
