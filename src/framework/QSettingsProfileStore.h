#pragma once

#include "ProfileStore.h"

#include <QSettings>
#include <QString>

// The per-user profile store of one application of an organisation. On Windows it is the
// registry key HKEY_CURRENT_USER\Software\<organisation>\<application>; elsewhere the INI
// file <config>/<organisation>/<application>.conf (SettingsFileFormat.h), where <config> is
// the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config, on Linux) as it
// is when the store is created. Sections are groups. Writes reach the disk at Sync (at the
// latest when the store is destroyed), all at once through a temporary file that replaces the old
// file only when it was written whole; another copy of the program saving in between has its keys
// overwritten by ours.
class QSettingsProfileStore final : public ProfileStore {
public:
    QSettingsProfileStore(const QString& organisation, const QString& application);

    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const override;
    std::string ReadString(std::string_view section, std::string_view key) const override;
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void WriteString(std::string_view section, std::string_view key,
                     std::string_view text) override;

    // False when the file could not be read or the values could not be written; the old
    // file then stays as it was. The first failure sticks for the life of the store.
    bool Sync() override;

    // The settings file, or the registry path on Windows.
    QString Location() const { return settings_.fileName(); }

private:
    void CreateFolder() const;

    QString folder_; // created by the first access; empty where the registry is used
    QSettings settings_;
};
