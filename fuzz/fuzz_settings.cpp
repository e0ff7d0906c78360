// Fuzzes the settings codec, the reading of the stored reminder date and the settings file.
#include "Require.h"
#include "app/SettingsCodec.h"
#include "app/UpdateReminder.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both ways in which a text can reach the codec: as Latin-1 bytes and as UTF-8.
    const QString latin1 =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    for (const QString& text : {latin1, utf8}) {
        const QString encoded = app::EncodeSetting(text);
        const QString decoded = app::DecodeSetting(text);
        require(encoded.size() <= text.size() && decoded.size() <= text.size());
        for (QChar c : encoded)
            require(c.unicode() >= 85 && c.unicode() <= 255);
        for (QChar c : decoded)
            require(c.unicode() <= 170);
        // Every text that encodes without a loss decodes back to itself.
        if (encoded.size() == text.size())
            require(app::DecodeSetting(encoded) == text);

        if (const auto date = app::readReminderDate(text)) {
            require(date->isValid());
            require(app::readReminderDate(app::reminderDateText(*date)) == date);
        }
        if (const auto value = app::decodeStoredValue(text))
            (void)app::readReminderDate(*value);
    }

    // The same bytes as the settings file: a file the store takes for its own keeps its other key
    // and reads back what was written; anything else is left as it is.
    static QTemporaryDir dir;
    static const bool quiet = (QLoggingCategory::setFilterRules(QStringLiteral("cv-tamberlo.*=false")), true);
    (void)quiet;
    const QString path = dir.filePath(QStringLiteral("cv-tamberlo.ini"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    const QString section = app::reminderSection();
    const QString key = app::reminderKey();
    const QString other = QStringLiteral("other");
    platform::IniSettingsStore store(path, section, {key, other});
    const QString otherBefore = store.read(section, other);
    if (store.write(section, key, utf8)) {
        platform::IniSettingsStore again(path, section, {key, other});
        require(again.read(section, key) == utf8 && again.read(section, other) == otherBefore);
    } else {
        require(file.open(QIODevice::ReadOnly) && file.readAll() == bytes);
    }
    return 0;
}
