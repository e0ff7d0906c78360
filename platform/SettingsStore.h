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
//
// The file is only read or written while it is ours: absent, or a regular file of at most
// MaxFileBytes that reads as a settings file (sections and their keys, nothing else). Whatever else stands at
// its path (a folder, a FIFO, a link to someone else's file, a huge file) is moved aside and the store starts
// empty; if it cannot be moved, the store reads empty and writes nothing.
class IniSettingsStore final : public SettingsStore {
public:
    static constexpr qint64 MaxFileBytes = qint64(64) * 1024;

    explicit IniSettingsStore(const QString& application);
    // A store kept in an explicit file (tests and tools).
    static IniSettingsStore atPath(const QString& filePath);

    QString read(const QString& section, const QString& key) override;
    bool write(const QString& section, const QString& key, const QString& value) override;

private:
    IniSettingsStore() = default;
    bool fileIsUsable() const;

    QString m_filePath;
};

} // namespace platform
