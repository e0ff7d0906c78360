/*
 * Both directions share one loop and differ only in the sign of the shift. Since any code above
 * 170 is dropped on encoding, decoding restores only text whose codes stay within 0..170.
 */
#include "app/SettingsCodec.h"

namespace app {

namespace {

constexpr int Shift = 85;

QString shifted(const QString& text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const int code = ch.unicode();
        if (code > 0xFF)
            continue;
        const int moved = code + by;
        // For example, 255 + 85 = 340 is dropped when encoding, and 48 − 85 < 0 is dropped when
        // decoding.
        if (moved < 0 || moved > 0xFF)
            continue;
        result.append(QChar(static_cast<char16_t>(moved)));
    }
    return result;
}

} // namespace

QString EncodeSetting(const QString& text) { return shifted(text, Shift); }

QString DecodeSetting(const QString& text) { return shifted(text, -Shift); }

} // namespace app
