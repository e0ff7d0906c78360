#pragma once

#include <QString>

namespace platform {

// The per-user settings store: texts addressed by section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or an empty text when the key does not exist.
    virtual QString read(const QString& section, const QString& key) = 0;
    // Creates or replaces the value; false when the store could not be written.
    virtual bool write(const QString& section, const QString& key, const QString& value) = 0;
};

// An INI file in the user's configuration folder, named after the application:
// <config>/<application>/<application>.ini
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString application);
    // A store kept in an explicit file (tests and tools).
    static IniSettingsStore atPath(const QString& filePath);

    QString read(const QString& section, const QString& key) override;
    bool write(const QString& section, const QString& key, const QString& value) override;

    QString filePath() const { return m_filePath; }

private:
    IniSettingsStore() = default;
    QString m_filePath;
};

} // namespace platform
