#include "app/UpdateReminder.h"

#include "app/SettingsCodec.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "ui/WebLinks.h"

#include <QCoreApplication>
#include <QLocale>

namespace app {

namespace {

const QString DateFormat = QStringLiteral("M/d/yyyy");
const QString Section = QStringLiteral("Settings");
const QString DurationKey = QStringLiteral("Duration");
constexpr qint64 QuietDays = 14;

void noteToday(platform::SettingsStore& store, const platform::Clock& clock)
{
    // A store that cannot be written must not stop start-up; the reminder simply comes back.
    store.write(Section, EncodeSetting(DurationKey), EncodeSetting(reminderDateText(clock.today())));
}

} // namespace

QString reminderSection() { return Section; }

QString reminderKey() { return EncodeSetting(DurationKey); }

QString reminderDateText(QDate date) { return QLocale::c().toString(date, DateFormat); }

std::optional<QDate> readReminderDate(const QString& text)
{
    const QDate date = QLocale::c().toDate(text, DateFormat);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QString> decodeStoredValue(const QString& stored)
{
    const QString decoded = DecodeSetting(stored);
    // The codec drops what it cannot shift, so a value that does not encode back to itself
    // holds characters we never wrote (a replacement character, for one).
    if (EncodeSetting(decoded) != stored)
        return std::nullopt;
    return decoded;
}

void UpdateReminder(platform::SettingsStore& store, const platform::Clock& clock,
                    platform::MessageBoxes& boxes, platform::WebPages& pages)
{
    const QString stored = store.read(Section, EncodeSetting(DurationKey));
    const std::optional<QString> text = decodeStoredValue(stored);
    const std::optional<QDate> reminded = text ? readReminderDate(*text) : std::nullopt;
    // A damaged value is treated like a missing one; otherwise it would silence the reminder
    // for ever.
    if (!reminded) {
        noteToday(store, clock);
        return;
    }

    const qint64 days = clock.today().daysTo(*reminded);
    if (days >= -QuietDays && days <= QuietDays)
        return;

    const QString prompt =
        QCoreApplication::translate("app::UpdateReminder",
                                    "There maybe an update to this software available") +
        QLatin1Char('\r') +
        QCoreApplication::translate("app::UpdateReminder", "Do you want to check for an update?");
    const auto answer = boxes.show(nullptr, platform::MessageBoxes::Icon::Information, prompt,
                                   platform::MessageBoxes::Buttons::YesNo);
    noteToday(store, clock);
    if (answer == platform::MessageBoxes::Answer::Yes)
        links::OpenDownloadPage(pages);
}

} // namespace app
