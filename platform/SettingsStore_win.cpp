/*
 * Keeps settings as text values under a registry key through QSettings in its native format. Each
 * call opens its own QSettings on the root and joins section and key with a slash. Names that are
 * empty or hold a slash or backslash are turned away before the registry is touched.
 */
#include "platform/SettingsStore.h"

#include "platform/Logging.h"

#include <QSettings>

namespace platform {

namespace {

// A slash or backslash would lead QSettings into a deeper key than the section's.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

RegistrySettingsStore::RegistrySettingsStore(const QString& root)
    : m_root(root)
{}

RegistrySettingsStore RegistrySettingsStore::forApplication(const QString& application, const QString&,
                                                            const QStringList&)
{
    // Application "X" gives the root HKEY_CURRENT_USER\Software\X.
    return RegistrySettingsStore(QLatin1String("HKEY_CURRENT_USER\\Software\\") + application);
}

QString RegistrySettingsStore::read(const QString& section, const QString& key)
{
    if (!isPlainName(section) || !isPlainName(key))
        return {};
    const QSettings settings(m_root, QSettings::NativeFormat);
    // QSettings takes "/" as the key separator: section "Main" with key "Seed" is value Seed under
    // subkey Main.
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    // Only a text is ours; a number or bytes put there by something else reads as nothing.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool RegistrySettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    if (!isPlainName(section) || !isPlainName(key))
        return false;
    QSettings settings(m_root, QSettings::NativeFormat);
    settings.setValue(section + QLatin1Char('/') + key, value);
    // Synced at once so that status() reports how this write went.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcSettings, "the setting could not be stored in the registry");
        return false;
    }
    return true;
}

} // namespace platform
