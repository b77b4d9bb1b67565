/*
 * Backs the profile store with QSettings, joining each section and key into one slash-separated
 * QSettings key. Integers are written as int and read back from either a text or a stored number,
 * while strings are read only when the stored value is text. On Windows the native user-scope
 * store is used with fallbacks off; elsewhere it is an INI file in the generic configuration
 * folder, and that folder is made before each read. Writes stay pending in QSettings until Sync,
 * which reports whether the flush succeeded.
 */
#include "QSettingsProfileStore.h"

#include "StoredInteger.h"

#include <QDir>
#include <QStandardPaths>
#include <QVariant>

#include <limits>

namespace {

// The length is passed explicitly, so the view need not end in a null character.
QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For example, section "Room Plan" and key "Lumen" give "Room Plan/Lumen", which QSettings treats
// as a group and a key.
QString QtKey(std::string_view section, std::string_view key) {
    return QtText(section) + '/' + QtText(key);
}

// A value outside the int32 range is rejected rather than truncated, so the caller's fallback
// applies.
std::optional<std::int32_t> InRange(long long value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// An INI file holds texts; the registry holds DWORD (and perhaps QWORD) numbers.
std::optional<std::int32_t> IntegerOf(const QVariant& value) {
    // An absent key gives an invalid QVariant, and any type not listed here (bool, list and so on)
    // yields nullopt.
    switch (value.typeId()) {
    case QMetaType::QString:
        return ParseStoredInteger(value.toString().toStdString());
    case QMetaType::Int:
    case QMetaType::UInt:
    // Int, UInt and LongLong are widened to long long and then range-checked; for example, a UInt
    // of 3000000000 is rejected.
    case QMetaType::LongLong:
        return InRange(value.toLongLong());
    // This is compared as unsigned, because toLongLong would turn a value above the long long
    // range negative.
    case QMetaType::ULongLong:
        if (value.toULongLong() > static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(value.toULongLong());
    default:
        return std::nullopt;
    }
}

} // namespace

#ifdef Q_OS_WIN
QSettingsProfileStore::QSettingsProfileStore(const QString& organisation,
                                             const QString& application)
    : settings_(QSettings::NativeFormat, QSettings::UserScope, organisation, application) {
    // With fallbacks off, a key missing for this application is not looked up in the
    // organisation-wide or system-scope stores.
    settings_.setFallbacksEnabled(false);
}
#else
// QSettings fixes its own user-scope location once per process; the path is made here so
// that every store follows the configuration folder in effect when it is created.
QSettingsProfileStore::QSettingsProfileStore(const QString& organisation,
                                             const QString& application)
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
              organisation),
      settings_(folder_ + '/' + application + QStringLiteral(".conf"), QSettings::IniFormat) {}
#endif

std::int32_t QSettingsProfileStore::ReadInteger(std::string_view section, std::string_view key,
                                                std::int32_t fallback) const {
    CreateFolder();
    // A missing, non-numeric or out-of-range value all end in the fallback.
    return IntegerOf(settings_.value(QtKey(section, key))).value_or(fallback);
}

std::string QSettingsProfileStore::ReadString(std::string_view section,
                                              std::string_view key) const {
    CreateFolder();
    const QVariant value = settings_.value(QtKey(section, key));
    // A number stored under this key reads as an empty string, not as its digits.
    if (value.typeId() != QMetaType::QString)
        return {};
    return value.toString().toStdString();
}

void QSettingsProfileStore::WriteInteger(std::string_view section, std::string_view key,
                                         std::int32_t value) {
    // This is written as int so that it is stored as a plain number.
    settings_.setValue(QtKey(section, key), static_cast<int>(value));
}

void QSettingsProfileStore::WriteString(std::string_view section, std::string_view key,
                                        std::string_view text) {
    settings_.setValue(QtKey(section, key), QtText(text));
}

// The status covers access and format errors met by sync.
bool QSettingsProfileStore::Sync() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

// On Windows folder_ is never set, so this does nothing there; mkpath also makes any missing
// parent folders.
void QSettingsProfileStore::CreateFolder() const {
    if (!folder_.isEmpty())
        QDir().mkpath(folder_);
}
