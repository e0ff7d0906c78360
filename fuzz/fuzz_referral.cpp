// Fuzzes the refer-a-friend address: whatever is typed, the address keeps exactly the six keys in
// their order and carries each typed value unchanged.
#include "app/ReferFriend.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <QUrlQuery>

#include <cstdint>
#include <cstdlib>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Five values, separated by NUL bytes in the input.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QByteArray> parts = input.split('\0');
    while (parts.size() < 5)
        parts.append(QByteArray());
    app::ReferralValues values;
    values.name = QString::fromUtf8(parts[0]);
    values.email = QString::fromUtf8(parts[1]);
    values.message = QString::fromUtf8(parts[2]);
    values.friendName = QString::fromUtf8(parts[3]);
    values.friendEmail = QString::fromUtf8(parts[4]);

    const QString page = QStringLiteral("http://www.tamberlo-maker.example.com/refer-a-friend.html");
    const QString site = QStringLiteral("http://cv-tamberlo.example.org");
    const QString address = app::ReferralAddress(values, page, site);

    const QUrl url(address, QUrl::StrictMode);
    require(url.isValid());
    require(url.toString(QUrl::RemoveQuery) == page);
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    require(items.size() == 6);
    const QString expected[6] = {values.name,       values.email,       values.message,
                                 values.friendName, values.friendEmail, site + QLatin1Char('/')};
    for (int i = 0; i < 6; ++i) {
        require(items[i].first == QStringLiteral("taf%1").arg(i + 1));
        // Text that is not valid UTF-8 turned into replacement characters on the way in; what
        // arrives is what was handed over.
        require(items[i].second == expected[i]);
    }
    return 0;
}
