/*
 * Builds the referral address and checks the stored values before it is opened. SendReferral first
 * checks each field in ReferralFields order, then checks the address length, and only then hands
 * the address to the web-page seam. The window uses messageRoom and lengthInAddress to cap the
 * message box with the same count the address uses.
 */
#include "app/ReferFriend.h"

#include "platform/MessageBoxes.h"
#include "ui/WebLinks.h"

#include <QUrl>

#include <array>

namespace app {

QString placeholderOf(const ReferralField& field)
{
    return QCoreApplication::translate("app::ReferralFields", field.placeholder);
}

QString missingMessageOf(const ReferralField& field)
{
    return QCoreApplication::translate("app::ReferralFields", field.missing);
}

bool holdsNoValue(const ReferralField& field, const QString& text)
{
    // Only space, CR and LF count as blank, so a box holding only a tab counts as a value.
    auto blank = [](QChar ch) { return ch == u' ' || ch == u'\r' || ch == u'\n'; };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    // "Your Message\r\n" trims to "Your Message", which matches the prompt and so counts as no
    // value. The comparison is with the translated prompt, the one the box shows.
    return first == last || QStringView(text).sliced(first, last - first) == placeholderOf(field);
}

// Counts the percent-encoded UTF-8 bytes: "a" takes 1, a space takes 3, "é" takes 6.
qsizetype lengthInAddress(const QString& value) { return QUrl::toPercentEncoding(value).size(); }

qsizetype messageRoom(const QString& referFriendPage, const QString& programSite)
{
    // With every value empty, the address holds only the page, the six keys, the separators and
    // the encoded site. Whatever that leaves under the maximum is the message's share.
    return MaxReferralAddressLength - referralAddress({}, referFriendPage, programSite).size();
}

QString referralAddress(const ReferralValues& values, const QString& referFriendPage,
                        const QString& programSite)
{
    // The position fixes the key: index i becomes taf(i+1), so the message is taf3 and the site
    // taf6.
    const std::array<QString, 6> ordered = {values.name,        values.email,
                                            values.message,     values.friendName,
                                            values.friendEmail, programSite + QLatin1Char('/')};
    QByteArray query;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i > 0)
            query += '&';
        // The keys are ASCII and every value is already percent-encoded, so the whole query is
        // ASCII and fromLatin1 reads it exactly.
        query += "taf" + QByteArray::number(static_cast<int>(i + 1)) + '=';
        query += QUrl::toPercentEncoding(ordered[i]);
    }
    QUrl url(referFriendPage, QUrl::StrictMode);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

modTellAFriend::modTellAFriend(platform::MessageBoxes& boxes, platform::WebPages& pages)
    : m_boxes(boxes)
    , m_pages(pages)
{}

void modTellAFriend::SendReferral(QWidget* parent)
{
    for (const ReferralField& field : ReferralFields) {
        // The pointer-to-member reads this field's value. The first missing field ends the check,
        // so only one message appears.
        if (holdsNoValue(field, values.*field.value)) {
            m_boxes.critical(parent, missingMessageOf(field));
            return;
        }
    }

    const QString address = referralAddress(values, links::referFriendPage(), links::programSite());
    // After full encoding the address is ASCII, so its size in characters equals its length in
    // bytes.
    if (address.size() > MaxReferralAddressLength) {
        m_boxes.critical(parent, tr("The referral is too long to send. Please shorten your message."));
        return;
    }
    links::OpenWebPage(m_pages, address);
}

} // namespace app
