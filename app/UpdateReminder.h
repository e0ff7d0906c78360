#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class MessageBoxes;
class SettingsStore;
class WebPages;
} // namespace platform

namespace app {

// The date of the last reminder as it is stored: "M/d/yyyy" whatever the user's locale, so that
// a change of locale never makes the stored value unreadable or a century early.
QString reminderDateText(QDate date);
// The date in such a text; nothing when the text is not a valid date in that form.
std::optional<QDate> readReminderDate(const QString& text);

// The stored form of a raw settings value, or nothing when it is not one we could have written
// (damaged, or read back with replacement characters).
std::optional<QString> decodeStoredValue(const QString& stored);

// Where the reminder keeps its date in the settings store: the section and the stored key name.
QString reminderSection();
QString reminderKey();

// Once per start, before the main window: on the first start notes today; later, when the noted
// date is more than 14 days away from today, asks whether to check for an update, notes today
// again and opens the download page on Yes. A store that cannot be written is not reported.
void UpdateReminder(platform::SettingsStore& store, const platform::Clock& clock,
                    platform::MessageBoxes& boxes, platform::WebPages& pages);

} // namespace app
