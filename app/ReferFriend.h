#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

class QWidget;

namespace platform {
class MessageBoxes;
class WebPages;
} // namespace platform

namespace app {

// What the user last submitted in the refer-a-friend window, trimmed of spaces.
struct ReferralValues {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// One box of the refer-a-friend form: its name in the window, the prompt it holds until the user
// types, the message when it is empty or still holds its prompt, and where its value is kept.
struct ReferralField {
    const char* box;
    const char* placeholder;
    const char* missing;
    QString ReferralValues::*value;
    bool emailAddress; // takes no typed spaces
};

// The five boxes, in the order their values are checked. The texts are English; placeholderOf()
// and missingMessageOf() give them in the program's language.
inline constexpr std::array<ReferralField, 5> ReferralFields = {{
    {"txtName", QT_TRANSLATE_NOOP("app::ReferralFields", "Your Name"),
     QT_TRANSLATE_NOOP("app::ReferralFields", "Please Enter Your Name"), &ReferralValues::name, false},
    {"txtEmail", QT_TRANSLATE_NOOP("app::ReferralFields", "Your Email Address"),
     QT_TRANSLATE_NOOP("app::ReferralFields", "Please Enter Your Email"), &ReferralValues::email, true},
    {"txtMessage", QT_TRANSLATE_NOOP("app::ReferralFields", "Your Message"),
     QT_TRANSLATE_NOOP("app::ReferralFields", "Please Enter Your Message"), &ReferralValues::message, false},
    {"txtFriendName", QT_TRANSLATE_NOOP("app::ReferralFields", "Friend's Name"),
     QT_TRANSLATE_NOOP("app::ReferralFields", "Please Enter Your Friend's Name"), &ReferralValues::friendName,
     false},
    {"txtFriendEmail", QT_TRANSLATE_NOOP("app::ReferralFields", "Friend's Email Address"),
     QT_TRANSLATE_NOOP("app::ReferralFields", "Please Enter Your Friend's Email"),
     &ReferralValues::friendEmail, true},
}};

// The prompt a box holds and the message when it is missing, in the program's language.
QString placeholderOf(const ReferralField& field);
QString missingMessageOf(const ReferralField& field);

// Whether a box's text gives no value: nothing but spaces and line breaks, or the box's prompt
// with only those around it (the message box starts out as its prompt and a line break).
bool holdsNoValue(const ReferralField& field, const QString& text);

// The refer-a-friend page with the six values in its query, keys taf1..taf6 in that order. Every
// value is percent-encoded on its own, so nothing typed can end a value or forge another key.
// taf6 is the program's site followed by "/".
QString referralAddress(const ReferralValues& values, const QString& referFriendPage,
                        const QString& programSite);

// The longest referral address sent. Web servers commonly refuse request lines past 8 KiB, and the
// desktop's launcher takes an address as one argument of limited length; a longer referral would
// be lost on the way without a word, so it is refused with a message instead.
inline constexpr qsizetype MaxReferralAddressLength = 8000;

// The length a value takes in the referral address (percent-encoded UTF-8); never less than the
// value's size().
qsizetype lengthInAddress(const QString& value);

// The most a message can take in the address: what is left when every other value is empty.
// A longer message can never be sent.
qsizetype messageRoom(const QString& referFriendPage, const QString& programSite);

// The module behind the refer-a-friend window: the five values and the referral they send.
class modTellAFriend {
    Q_DECLARE_TR_FUNCTIONS(app::modTellAFriend)

public:
    modTellAFriend(platform::MessageBoxes& boxes, platform::WebPages& pages);

    // Checks the stored values in order; the first one missing (empty or still its placeholder)
    // is named in a message over parent and nothing is sent; so is a referral too long to send.
    // Otherwise opens the referral page.
    void SendReferral(QWidget* parent = nullptr);

    ReferralValues values;

private:
    platform::MessageBoxes& m_boxes;
    platform::WebPages& m_pages;
};

} // namespace app
