#include "app/ReferFriend.h"

#include "platform/MessageBoxes.h"
#include "ui/WebLinks.h"

#include <QUrl>

#include <array>

namespace app {

QString ReferralAddress(const ReferralValues& values, const QString& referFriendPage,
                        const QString& programSite)
{
    const std::array<QString, 6> ordered = {values.name,        values.email,
                                            values.message,     values.friendName,
                                            values.friendEmail, programSite + QLatin1Char('/')};
    QByteArray query;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i > 0)
            query += '&';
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
    struct Check {
        const QString& value;
        const char* placeholder;
        const char* message;
    };
    const std::array<Check, 5> checks = {{
        {values.name, "Your Name", "Please Enter Your Name"},
        {values.email, "Your Email Address", "Please Enter Your Email"},
        {values.message, "Your Message", "Please Enter Your Message"},
        {values.friendName, "Friend's Name", "Please Enter Your Friend's Name"},
        {values.friendEmail, "Friend's Email Address", "Please Enter Your Friend's Email"},
    }};
    for (const Check& check : checks) {
        const QString value = TrimSpaces(check.value);
        if (value.isEmpty() || value == QLatin1String(check.placeholder)) {
            m_boxes.critical(parent, QString::fromLatin1(check.message));
            return;
        }
    }

    const QString referral = ReferralAddress(values, links::ReferFriendPage(), links::ProgramSite());
    if (referral.size() > MaxReferralAddressLength) {
        m_boxes.critical(parent, QStringLiteral("The referral is too long to send. Please shorten your message."));
        return;
    }
    address = referral;
    links::OpenWebPage(m_pages, address);
}

} // namespace app
