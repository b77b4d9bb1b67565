#include "QSettingsProfileStore.h"

#include "SettingsFileFormat.h"
#include "StoredInteger.h"

#include <QDir>
#include <QFileDevice>
#include <QStandardPaths>
#include <QVariant>

#include <limits>

namespace {

QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString QtKey(std::string_view section, std::string_view key) {
    return QtText(section) + '/' + QtText(key);
}

std::optional<std::int32_t> InRange(long long value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// An INI file holds texts; the registry holds DWORD (and perhaps QWORD) numbers.
std::optional<std::int32_t> IntegerOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return ParseStoredInteger(value.toString().toStdString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return InRange(value.toLongLong());
    case QMetaType::ULongLong:
        if (value.toULongLong() > static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(value.toULongLong());
    default:
        return std::nullopt;
    }
}

#ifndef Q_OS_WIN
// Damaged lines are skipped: what can be read is kept (QSettings would drop everything on
// a false answer).
bool ReadSettingsFile(QIODevice& device, QSettings::SettingsMap& values) {
    values = ParseSettingsFile(device.readAll());
    return true;
}

// The device is a temporary file that replaces the settings file only on a true answer.
// Its buffer is flushed here, so that a write cut off at the end (a full disk, a size
// limit) answers false instead of replacing the file with a truncated one.
bool WriteSettingsFile(QIODevice& device, const QSettings::SettingsMap& values) {
    const QByteArray text = FormatSettingsFile(values);
    if (device.write(text) != text.size())
        return false;
    auto* file = qobject_cast<QFileDevice*>(&device);
    return file == nullptr || (file->flush() && file->error() == QFileDevice::NoError);
}

QSettings::Format SettingsFileFormat() {
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("conf"), ReadSettingsFile, WriteSettingsFile, Qt::CaseSensitive);
    return format;
}
#endif

} // namespace

#ifdef Q_OS_WIN
QSettingsProfileStore::QSettingsProfileStore(const QString& organisation,
                                             const QString& application)
    : settings_(QSettings::NativeFormat, QSettings::UserScope, organisation, application) {
    settings_.setFallbacksEnabled(false);
}
#else
// QSettings fixes its own user-scope location once per process; the path is made here so
// that every store follows the configuration folder in effect when it is created.
QSettingsProfileStore::QSettingsProfileStore(const QString& organisation,
                                             const QString& application)
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
              organisation),
      settings_(folder_ + '/' + application + QStringLiteral(".conf"), SettingsFileFormat()) {}
#endif

std::int32_t QSettingsProfileStore::ReadInteger(std::string_view section, std::string_view key,
                                                std::int32_t fallback) const {
    CreateFolder();
    return IntegerOf(settings_.value(QtKey(section, key))).value_or(fallback);
}

std::string QSettingsProfileStore::ReadString(std::string_view section,
                                              std::string_view key) const {
    CreateFolder();
    const QVariant value = settings_.value(QtKey(section, key));
    if (value.typeId() != QMetaType::QString)
        return {};
    return value.toString().toStdString();
}

void QSettingsProfileStore::WriteInteger(std::string_view section, std::string_view key,
                                         std::int32_t value) {
    settings_.setValue(QtKey(section, key), static_cast<int>(value));
}

void QSettingsProfileStore::WriteString(std::string_view section, std::string_view key,
                                        std::string_view text) {
    settings_.setValue(QtKey(section, key), QtText(text));
}

bool QSettingsProfileStore::Sync() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

void QSettingsProfileStore::CreateFolder() const {
    if (!folder_.isEmpty())
        QDir().mkpath(folder_);
}
