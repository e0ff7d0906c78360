/*
 * Tests app::UpdateReminder, which reads a stored date, stores today on first use, and asks
 * whether to check for an update when 15 or more days separate the stored date from today in
 * either direction. Dates are month/day/year text, the same in every locale, passed through
 * EncodeSetting before being stored under an encoded key. A value that cannot be read as such a
 * date counts as missing and is replaced by today. After a prompt, today is written whatever the
 * answer, and a Yes opens the download page even when the write fails. Fixture::run does all its
 * work by constructing a temporary UpdateReminder.
 */
#include "app/SettingsCodec.h"
#include "app/UpdateReminder.h"
#include "ui/WebLinks.h"

#include "FakeClock.h"
#include "FakeMessageBoxes.h"
#include "FakeWebPages.h"
#include "MemorySettingsStore.h"

#include <QLocale>
#include <QTest>

using app::EncodeSetting;
using Answer = platform::MessageBoxes::Answer;

// Lets QTest data rows carry the Answer enum.
Q_DECLARE_METATYPE(Answer)

namespace {

const QString Section = QStringLiteral("Settings");
// Only this encoded name is used; plainKeyNameIsNotSeen checks that an entry under the plain name
// is ignored.
const QString StoredKey = EncodeSetting(QStringLiteral("Duration"));
// The two sentences are joined by a lone carriage return.
const QString Prompt =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
const QString DownloadPage = links::programSite() + QStringLiteral("/download-cv-free-tamberlo.html");

// The reminder with its seams, today being 15 June 2026.
struct Fixture {
    MemorySettingsStore store;
    FakeClock clock{QDate(2026, 6, 15)};
    FakeMessageBoxes boxes;
    FakeWebPages pages;

    void storeRaw(const QString& raw) { store.values.insert(Section + QLatin1Char('/') + StoredKey, raw); }
    void storeDate(const QString& text) { storeRaw(EncodeSetting(text)); }
    // Gives an empty string when nothing is stored, because that is the QMap default value.
    QString stored() const { return store.values.value(Section + QLatin1Char('/') + StoredKey); }
    // Nothing is called on the object, so construction alone reads, prompts and writes.
    void run() { app::UpdateReminder(store, clock, boxes, pages); }
};

} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT

private slots:
    void dateText_data();
    void dateText();
    void readDate_data();
    void readDate();
    void firstStartNotesTodayWithoutPrompt();
    void window_data();
    void window();
    void answer_data();
    void answer();
    void damagedValueIsTreatedAsMissing_data();
    void damagedValueIsTreatedAsMissing();
    void plainKeyNameIsNotSeen();
    void storeThatCannotBeWrittenDoesNotStopIt_data();
    void storeThatCannotBeWrittenDoesNotStopIt();
};

void TestUpdateReminder::dateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("one-digit month and day") << QDate(2026, 6, 5) << QStringLiteral("6/5/2026");
    QTest::newRow("two digits") << QDate(1999, 12, 31) << QStringLiteral("12/31/1999");
    // Month and day have no padding, but the year is always padded to four digits: year 912
    // becomes "0912".
    QTest::newRow("early year keeps four digits") << QDate(912, 1, 2) << QStringLiteral("1/2/0912");
}

void TestUpdateReminder::dateText()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // Whatever the user's locale, the same text.
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::Hindi), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        QCOMPARE(app::reminderDateText(date), text);
        // Each date must read back to itself under every locale tried.
        QCOMPARE(app::readReminderDate(text), std::optional<QDate>(date));
    }
    QLocale::setDefault(saved);
}

void TestUpdateReminder::readDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: not a date

    QTest::newRow("plain") << QStringLiteral("6/15/2026") << QDate(2026, 6, 15);
    // Reading accepts leading zeros even though writing never produces them.
    QTest::newRow("leading zeros") << QStringLiteral("06/05/2026") << QDate(2026, 6, 5);
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("day first") << QStringLiteral("15/6/2026") << QDate();
    // Well-formed text that names a day which does not exist is rejected.
    QTest::newRow("no such day") << QStringLiteral("2/30/2026") << QDate();
    QTest::newRow("German form") << QStringLiteral("15.06.2026") << QDate();
    QTest::newRow("ISO form") << QStringLiteral("2026-06-15") << QDate();
    QTest::newRow("words") << QStringLiteral("yesterday") << QDate();
    // Anything after the year makes the whole text unreadable.
    QTest::newRow("trailing rubbish") << QStringLiteral("6/15/2026x") << QDate();
}

void TestUpdateReminder::readDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto read = app::readReminderDate(text);
    if (date.isValid())
        QCOMPARE(read, std::optional<QDate>(date));
    else
        QVERIFY2(!read, qPrintable(read ? read->toString(Qt::ISODate) : QString()));
}

void TestUpdateReminder::firstStartNotesTodayWithoutPrompt()
{
    Fixture f;
    f.run();
    QVERIFY(f.boxes.shown.isEmpty());
    QVERIFY(f.pages.opened.isEmpty());
    QCOMPARE(f.stored(), EncodeSetting(QStringLiteral("6/15/2026")));
    // Only the reminder's own entry is written.
    QCOMPARE(f.store.values.size(), 1);
}

void TestUpdateReminder::window_data()
{
    QTest::addColumn<QDate>("reminded");
    QTest::addColumn<bool>("prompt");

    QTest::newRow("today") << QDate(2026, 6, 15) << false;
    // 1 June is 14 days before 15 June: still inside the quiet period.
    QTest::newRow("14 days before") << QDate(2026, 6, 1) << false;
    // 31 May is 15 days before, the first gap that prompts.
    QTest::newRow("15 days before") << QDate(2026, 5, 31) << true;
    QTest::newRow("14 days after") << QDate(2026, 6, 29) << false;
    // A stored date in the future counts the same way, so a clock set back by 15 days also
    // prompts.
    QTest::newRow("15 days after (clock set back)") << QDate(2026, 6, 30) << true;
    QTest::newRow("years before") << QDate(2001, 1, 1) << true;
}

void TestUpdateReminder::window()
{
    QFETCH(QDate, reminded);
    QFETCH(bool, prompt);

    Fixture f;
    f.storeDate(app::reminderDateText(reminded));
    const QString before = f.stored();
    f.run();

    if (!prompt) {
        QVERIFY(f.boxes.shown.isEmpty());
        // With no prompt, nothing is written at all, not even the same date again.
        QCOMPARE(f.store.writes, 0);
        QCOMPARE(f.stored(), before);
        return;
    }
    QCOMPARE(f.boxes.shown.size(), 1);
    const auto& box = f.boxes.shown.first();
    QCOMPARE(box.text, Prompt);
    QCOMPARE(box.icon, platform::MessageBoxes::Icon::Information);
    QCOMPARE(box.buttons, platform::MessageBoxes::Buttons::YesNo);
    // No answer is queued here, so the fake answers No; today is stored anyway.
    QCOMPARE(f.stored(), EncodeSetting(QStringLiteral("6/15/2026")));
}

void TestUpdateReminder::answer_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("Yes") << Answer::Yes << QStringList{DownloadPage};
    QTest::newRow("No") << Answer::No << QStringList{};
}

void TestUpdateReminder::answer()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, opened);

    Fixture f;
    // 2 January is 164 days before 15 June, so the prompt appears.
    f.storeDate(QStringLiteral("1/2/2026"));
    f.boxes.queueAnswer(answer);
    f.run();

    QCOMPARE(f.pages.openedStrings(), opened);
    QCOMPARE(f.stored(), EncodeSetting(QStringLiteral("6/15/2026")));
    // One write for either answer.
    QCOMPARE(f.store.writes, 1);
}

void TestUpdateReminder::damagedValueIsTreatedAsMissing_data()
{
    QTest::addColumn<QString>("raw");

    QTest::newRow("not a date") << EncodeSetting(QStringLiteral("someday"));
    QTest::newRow("other locale's form") << EncodeSetting(QStringLiteral("15.01.2026"));
    // Plain text stored without the codec does not read back as a date.
    QTest::newRow("stored without encoding") << QStringLiteral("1/2/2026");
    // Invalid UTF-8 in the file reads back with replacement characters; the codec would drop them
    // and could turn the rest into another, valid date.
    QTest::newRow("replacement character")
        << EncodeSetting(QStringLiteral("1/2/20")) + QChar(0xFFFD) + EncodeSetting(QStringLiteral("26"));
    QTest::newRow("replacement only") << QString(QChar(0xFFFD));
    // A date missing its year is damaged too.
    QTest::newRow("cut short") << EncodeSetting(QStringLiteral("1/2/"));
}

void TestUpdateReminder::damagedValueIsTreatedAsMissing()
{
    QFETCH(QString, raw);

    Fixture f;
    f.storeRaw(raw);
    f.run();
    QVERIFY(f.boxes.shown.isEmpty());
    QVERIFY(f.pages.opened.isEmpty());
    QCOMPARE(f.stored(), EncodeSetting(QStringLiteral("6/15/2026")));

    // From then on the reminder works again: 15 days later it asks.
    f.clock.date = f.clock.date.addDays(15);
    f.run();
    QCOMPARE(f.boxes.texts(), QStringList{Prompt});
}

void TestUpdateReminder::plainKeyNameIsNotSeen()
{
    Fixture f;
    // An old date under the plain name, as SaveSetting without the codec would leave it.
    f.store.values.insert(Section + QStringLiteral("/Duration"), EncodeSetting(QStringLiteral("1/2/2020")));
    // Replaces the entry inserted just above under the same key, so the plain name ends up holding
    // the raw text.
    f.store.values.insert(Section + QStringLiteral("/Duration"), QStringLiteral("1/2/2020"));
    f.run();
    QVERIFY(f.boxes.shown.isEmpty());
    QCOMPARE(f.stored(), EncodeSetting(QStringLiteral("6/15/2026")));
    // The entry under the plain name is left untouched.
    QCOMPARE(f.store.values.value(Section + QStringLiteral("/Duration")), QStringLiteral("1/2/2020"));
}

void TestUpdateReminder::storeThatCannotBeWrittenDoesNotStopIt_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QStringList>("opened");

    // An empty stored value means nothing is put in the store; with no prompt, the answer is never
    // used.
    QTest::newRow("first start") << QString() << Answer::No << 0 << QStringList{};
    QTest::newRow("prompt, Yes") << QStringLiteral("1/2/2026") << Answer::Yes << 1
                                 << QStringList{DownloadPage};
    QTest::newRow("prompt, No") << QStringLiteral("1/2/2026") << Answer::No << 1 << QStringList{};
}

void TestUpdateReminder::storeThatCannotBeWrittenDoesNotStopIt()
{
    QFETCH(QString, stored);
    QFETCH(Answer, answer);
    QFETCH(int, prompts);
    QFETCH(QStringList, opened);

    Fixture f;
    if (!stored.isEmpty())
        f.storeDate(stored);
    // The store still counts the write but keeps nothing.
    f.store.failWrites = true;
    f.boxes.queueAnswer(answer);
    f.run();
    QCOMPARE(f.boxes.shown.size(), prompts);
    // The user asked for the page; a settings file that cannot be written is no reason to refuse.
    QCOMPARE(f.pages.openedStrings(), opened);
    // Exactly one attempt to write, with no retry after the failure.
    QCOMPARE(f.store.writes, 1);
}

// QTEST_GUILESS_MAIN makes only a core application, which is enough because message boxes and web
// pages are faked.
QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
