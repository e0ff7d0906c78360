/*
 * Keeps settings in a map keyed by section, a slash and the key. It counts every read and write
 * call so tests can check how often the store was touched.
 */
#pragma once

#include "platform/SettingsStore.h"

#include <QMap>

// A settings store in memory; writes can be made to fail.
class MemorySettingsStore final : public platform::SettingsStore {
public:
    QString read(const QString& section, const QString& key) override
    {
        ++reads;
        return values.value(section + QLatin1Char('/') + key);
    }
    bool write(const QString& section, const QString& key, const QString& value) override
    {
        // Counted before the failure check, so failed writes are counted too.
        ++writes;
        if (failWrites)
            return false;
        values.insert(section + QLatin1Char('/') + key, value);
        return true;
    }
    QMap<QString, QString> values;
    bool failWrites = false;
    int reads = 0;
    int writes = 0;
};
