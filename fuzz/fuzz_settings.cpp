// Fuzzes the settings codec and the reading of the stored reminder date.
#include "Require.h"
#include "app/SettingsCodec.h"
#include "app/UpdateReminder.h"

#include <QString>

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
    return 0;
}
