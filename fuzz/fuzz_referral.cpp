// Fuzzes the refer-a-friend address: whatever is typed, the address keeps exactly the six keys in
// their order and carries each typed value unchanged.
#include "Require.h"
#include "app/ReferFriend.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <cstdint>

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
    const QString address = app::referralAddress(values, page, site);

    const QUrl url(address, QUrl::StrictMode);
    require(url.isValid());
    require(url.toString(QUrl::RemoveQuery) == page);
    // Every value is percent-encoded, so each raw "&" and "=" in the query is a separator. The
    // values are compared as the bytes the browser receives: Qt's own query decoding leaves some
    // sequences (Unicode non-characters) encoded, which says nothing about the address.
    const QList<QByteArray> items = url.query(QUrl::FullyEncoded).toLatin1().split('&');
    require(items.size() == 6);
    const QString expected[6] = {values.name,       values.email,       values.message,
                                 values.friendName, values.friendEmail, site + QLatin1Char('/')};
    for (int i = 0; i < 6; ++i) {
        const qsizetype equals = items[i].indexOf('=');
        require(equals > 0 && items[i].indexOf('=', equals + 1) < 0);
        require(items[i].left(equals) == QByteArray("taf") + QByteArray::number(i + 1));
        require(QByteArray::fromPercentEncoding(items[i].mid(equals + 1)) == expected[i].toUtf8());
    }
    return 0;
}
