#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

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

#ifndef Q_OS_WIN
// An INI file that QSettings reads as well: <config>/<application>/<application>.ini, where <config>
// is $XDG_CONFIG_HOME when that is an absolute path, else ~/.config.
//
// The file holds one section and the keys the store was made for, nothing else. Whatever else stands
// at its path (a file of other content, a folder, a FIFO, a device, a link to any of these or to
// nothing, a file larger than MaxFileBytes) is not ours: the store then reads empty, writes nothing,
// leaves the path exactly as it is and logs one warning. A link to a file of ours is followed.
class IniSettingsStore final : public SettingsStore {
public:
    // Far beyond any file of ours, which holds a few short lines.
    static constexpr qint64 MaxFileBytes = qint64(1) << 20;

    IniSettingsStore(const QString& filePath, const QString& section, const QStringList& keys);
    // The store in the user's configuration folder.
    static IniSettingsStore forApplication(const QString& application, const QString& section,
                                           const QStringList& keys);

    QString read(const QString& section, const QString& key) override;
    bool write(const QString& section, const QString& key, const QString& value) override;

private:
    struct Content;
    Content look() const;
    void warn(const char* what) const;

    QString m_filePath; // empty when there is no place for the file
    QString m_section;
    QStringList m_keys;
    mutable bool m_warned = false;
};

using SystemSettingsStore = IniSettingsStore;
#else
// The user's part of the registry, as Windows programs keep their settings: each section a key
// under HKEY_CURRENT_USER\Software\<application>, each value a text (REG_SZ). A section or key
// name with a slash or backslash, which the registry would take as a path, is never read or
// written.
class RegistrySettingsStore final : public SettingsStore {
public:
    // root is a key path as QSettings writes it: "HKEY_CURRENT_USER\Software\...".
    explicit RegistrySettingsStore(const QString& root);
    // HKEY_CURRENT_USER\Software\<application>; sections and keys as the caller asks.
    static RegistrySettingsStore forApplication(const QString& application, const QString& section,
                                                const QStringList& keys);

    QString read(const QString& section, const QString& key) override;
    bool write(const QString& section, const QString& key, const QString& value) override;

private:
    QString m_root;
};

using SystemSettingsStore = RegistrySettingsStore;
#endif

} // namespace platform
