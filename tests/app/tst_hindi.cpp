// The program in Hindi: the language follows the locale, the catalogue is complete, no window
// mixes the two languages, every text fits its place, the lookups still find what was chosen,
// and a name may be written in Devanagari.
#include "app/Language.h"
#include "app/UpdateReminder.h"
#include "app/frmReferFriend.h"
#include "kb/BeadTable.h"
#include "kb/Lookups.h"
#include "platform/MessageBoxes.h"
#include "report/BeadTypeLookup.h"
#include "ui/Look.h"
#include "ui/SubjectComboBox.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"

#include "FakeMessageBoxes.h"
#include "FakeRandomDraw.h"
#include "FakeWebPages.h"
#include "RecordingReportWriter.h"
#include "SystemTesting.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#if !defined(TAMBERLO_TS_FILE)
#error "TAMBERLO_TS_FILE must name the Hindi catalogue"
#endif

using app::Language;

// Lets Language values travel in test data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Language)

namespace {

// Every text a user reads in a window: captions, labels, buttons, entries, menus, what screen
// readers announce, and the context menus of the text boxes.
QStringList textsOf(QWidget* window)
{
    // The list starts with the window title. Empty strings, such as unset accessible names, do no
    // harm because they hold no Latin letter.
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Read for every widget, whatever its kind, since a screen reader announces these even
        // where nothing is drawn.
        texts << w->accessibleName() << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            texts << line->text() << line->placeholderText();
            // createStandardContextMenu hands back a new menu owned by the caller; the unique_ptr
            // deletes it once its texts are read.
            std::unique_ptr<QMenu> menu(line->createStandardContextMenu());
            for (QAction* action : menu->actions())
                texts << action->text();
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            texts << rich->toPlainText();
            std::unique_ptr<QMenu> menu(rich->createStandardContextMenu());
            for (QAction* action : menu->actions())
                texts << action->text();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            texts << plain->toPlainText() << plain->placeholderText();
            std::unique_ptr<QMenu> menu(plain->createStandardContextMenu());
            for (QAction* action : menu->actions())
                texts << action->text();
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // Only visible entries and visible commands are collected, since hidden ones are never
            // shown to the user.
            for (QAction* entry : bar->actions()) {
                if (!entry->isVisible())
                    continue;
                texts << entry->text();
                if (entry->menu()) {
                    for (QAction* command : entry->menu()->actions())
                        if (command->isVisible())
                            texts << command->text();
                }
            }
        }
    }
    return texts;
}

// What is left of a text once the names that stay as they are (the program's name, alone or
// with "CV", web addresses) and the keys are taken out (access keys, and shortcuts named as the
// keyboard prints them): it must hold no Latin letter.
QString withoutWhatStays(QString text)
{
    // Built once, as a static. It takes out the program's name with an optional "CV " and " v1.0",
    // http(s) addresses up to whitespace, bare names ending in .com, .org, .net or .test, access
    // keys written "(&X)" or "&x", and a tab with the shortcut after it at the end. "CV Tamberlo
    // v1.0" becomes empty, while "&Open" becomes "pen" and still fails.
    static const QRegularExpression stays(QStringLiteral(
        "(CV )?Tamberlo( "
        "v1\\.0)?|https?://\\S+|[\\w.-]+\\.(com|org|net|test)\\S*|\\(&[A-Z]\\)|&[A-Za-z]|\\t\\S+$"));
    return text.remove(stays);
}

QStringList englishIn(const QStringList& texts)
{
    // One ASCII letter left over is enough to report the whole text, unchanged, so the failure
    // shows what the user reads.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList found;
    for (const QString& text : texts) {
        if (withoutWhatStays(text).contains(latin))
            found << text;
    }
    return found;
}

// Where a control's text has to fit, and whether it does.
QString overflowOf(QWidget* w)
{
    // Hidden widgets are skipped, so only the controls of the panel on show are checked.
    if (!w->isVisible())
        return {};
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // A wrapping label needs its height for its width, margins and padding included; any
        // other its text's size inside them.
        const QRect room = label->wordWrap() ? label->rect() : label->contentsRect();
        // A non-wrapping label is measured with TextShowMnemonic, so an access-key ampersand takes
        // no width, as when it is drawn.
        const QFontMetrics metrics(label->font());
        const QSize needed = label->wordWrap() ? QSize(room.width(), label->heightForWidth(room.width()))
                                               : metrics.size(Qt::TextShowMnemonic, label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("%1 needs %2x%3 in %4x%5")
                .arg(w->objectName())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    // A push button must fit its full preferred width but only its minimum height.
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->sizeHint().width() > button->width() ||
            button->minimumSizeHint().height() > button->height())
            return QStringLiteral("%1 needs %2x%3 in %4x%5")
                .arg(w->objectName())
                .arg(button->sizeHint().width())
                .arg(button->minimumSizeHint().height())
                .arg(button->width())
                .arg(button->height());
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics metrics(combo->font());
        // The font's line height is checked against the edit field first, then each entry's width.
        // The first entry that is too wide is reported and the rest are not looked at.
        if (metrics.height() > field.height())
            return QStringLiteral("%1: entries %2 high in %3")
                .arg(w->objectName())
                .arg(metrics.height())
                .arg(field.height());
        for (int i = 0; i < combo->count(); ++i) {
            if (metrics.horizontalAdvance(combo->itemText(i)) > field.width())
                return QStringLiteral("%1: \"%2\" wider than %3")
                    .arg(w->objectName(), combo->itemText(i))
                    .arg(field.width());
        }
        return {};
    }
    // For a group box, only the title's width is checked, against the box's whole width.
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return {};
        const QFontMetrics metrics(group->font());
        if (metrics.size(Qt::TextShowMnemonic, group->title()).width() > group->width())
            return QStringLiteral("%1: title wider than the frame").arg(w->objectName());
    }
    return {};
}

QStringList overflowsIn(QWidget* window)
{
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString overflow = overflowOf(w);
        if (!overflow.isEmpty())
            found << overflow;
    }
    return found;
}

// Whether a link's underline strikes through its letters: the link drawn with and without its
// underline, each row the underline takes must hold no ink of the letters along the underline.
// Ink is what stands out from the background by a third of the letters' full contrast (fainter
// pixels are the smoothing of the letters' edges).
QString underlineThroughLetters(QWidget* link)
{
    // Both grabs are converted to one 32-bit format, so that pixels compare exactly.
    const QImage underlined = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QFont font = link->font();
    QFont plain = font;
    plain.setUnderline(false);
    link->setFont(plain);
    const QString styleSheet = link->styleSheet();
    // The font no longer asks for an underline here, so one that is still reported comes from a
    // style sheet, which a rule appended for the second grab removes.
    if (link->font().underline()) // underlined by a style sheet
        link->setStyleSheet(styleSheet + QStringLiteral("\n* { text-decoration: none; }"));
    const QImage letters = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The style sheet and font are restored straight after the second grab, leaving the link as it
    // was.
    link->setStyleSheet(styleSheet);
    link->setFont(font);
    // The comparison works row by row and pixel by pixel, which needs both grabs to have the same
    // size.
    if (underlined.size() != letters.size())
        return QStringLiteral("%1 changed its size without the underline").arg(link->objectName());

    QHash<QRgb, int> counts;
    for (int y = 0; y < letters.height(); ++y)
        for (int x = 0; x < letters.width(); ++x)
            ++counts[letters.pixel(x, y)];
    // std::max_element over a QHash compares the values, that is the counts, so the iterator stops
    // on the most frequent colour and key() gives it.
    const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
    // Sum of the channel differences from the background: 0 for the background itself, up to 765
    // for white against black.
    auto distance = [background](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
               std::abs(qBlue(c) - qBlue(background));
    };
    // The colour furthest from the background stands for the letters' full ink.
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, distance(it.key()));

    int underlineRows = 0;
    QStringList struck;
    // A row belongs to the underline when any pixel differs between the two grabs; first and last
    // bound the changed pixels within that row.
    for (int y = 0; y < letters.height(); ++y) {
        int first = letters.width();
        int last = -1;
        for (int x = 0; x < letters.width(); ++x) {
            if (underlined.pixel(x, y) != letters.pixel(x, y)) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last < 0)
            continue;
        ++underlineRows;
        // Only letter pixels under the span of the underline count. With a full contrast of 600, a
        // pixel counts as ink beyond a distance of 200; edge smoothing nearer the background does
        // not count.
        int ink = 0;
        for (int x = first; x <= last; ++x)
            ink += distance(letters.pixel(x, y)) * 3 > contrast ? 1 : 0;
        if (ink > 0)
            struck << QStringLiteral("row %1: %2 pixels").arg(y).arg(ink);
    }
    // No changed row means no underline was drawn at all, which is reported too.
    if (underlineRows == 0)
        return QStringLiteral("%1 has no underline").arg(link->objectName());
    if (!struck.isEmpty())
        return QStringLiteral("%1 underlined through its letters: %2")
            .arg(link->objectName(), struck.join(QStringLiteral(", ")));
    return {};
}

// The main window, shown, on one of its panels: 0 the name panel, 1 the subject panel of mode,
// 2 the report of mode.
struct MainWindow {
    // Members are built in order, so both fakes exist before the window that is given them.
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    gui::frmMain window{boxes, pages};

    bool showOn(int panel, int mode)
    {
        if (!showActive(&window))
            return false;
        if (panel == 0)
            return true;
        // A Devanagari name, so that Proceed moves on from the name panel.
        must<QLineEdit>(window, "txtName")->setText(QStringLiteral("\u0930\u0935\u093f"));
        must<QComboBox>(window, "cboOptions")->setCurrentIndex(mode);
        must<QPushButton>(window, "cmdProceed")->click();
        if (panel == 2)
            must<QPushButton>(window, "cmdResult")->click();
        return true;
    }
};

} // namespace

class TestHindi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void languageFollowsTheDisplayLanguages_data();
    void languageFollowsTheDisplayLanguages();
    void catalogueIsComplete();
    void mainWindowSpeaksOneLanguage_data();
    void mainWindowSpeaksOneLanguage();
    void otherWindowsSpeakOneLanguage();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
    void linksUnderlineBelowTheirLetters_data();
    void linksUnderlineBelowTheirLetters();
    void everySubjectFindsItsBeads();
    void nameMayBeWrittenInDevanagari_data();
    void nameMayBeWrittenInDevanagari();
    void reminderDateDoesNotDependOnTheLanguage();

private:
    QTranslator m_translator;
};

void TestHindi::initTestCase()
{
    // The translator is a member of the test object, so it stays installed for every test function
    // after this one.
    QVERIFY(app::useLanguage(Language::Hindi, m_translator));
    gui::initialise();
    kb::BuildBeadTable();
}

void TestHindi::languageFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<Language>("language");

    QTest::newRow("Hindi") << QStringList{QStringLiteral("LANG=hi_IN.UTF-8")} << Language::Hindi;
    QTest::newRow("Hindi, plain") << QStringList{QStringLiteral("LANG=hi_IN")} << Language::Hindi;
    QTest::newRow("English") << QStringList{QStringLiteral("LANG=en_IN.UTF-8")} << Language::English;
    QTest::newRow("another language") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << Language::English;
    QTest::newRow("nothing set") << QStringList() << Language::English;
    // LC_ALL outranks both LC_MESSAGES and LANG, and LC_MESSAGES outranks LANG.
    QTest::newRow("LC_ALL before LANG")
        << QStringList{QStringLiteral("LC_ALL=hi_IN.UTF-8"), QStringLiteral("LANG=en_US.UTF-8")}
        << Language::Hindi;
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{QStringLiteral("LC_MESSAGES=en_US.UTF-8"), QStringLiteral("LANG=hi_IN.UTF-8")}
        << Language::English;
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{QStringLiteral("LC_ALL=en_GB.UTF-8"), QStringLiteral("LC_MESSAGES=hi_IN.UTF-8")}
        << Language::English;
    // LANGUAGE is a colon-separated list read in order, and the first language the program speaks
    // wins. "fr:en_GB:hi" gives English because en_GB comes before hi, even under a Hindi LANG.
    QTest::newRow("LANGUAGE prefers Hindi")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=hi:en")}
        << Language::Hindi;
    QTest::newRow("LANGUAGE: the first language the program speaks")
        << QStringList{QStringLiteral("LANG=hi_IN.UTF-8"), QStringLiteral("LANGUAGE=fr:en_GB:hi")}
        << Language::English;
    // Under the C locale, LANGUAGE is ignored, so "hi" there changes nothing.
    QTest::newRow("LANGUAGE under the C locale is not read")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LANGUAGE=hi")} << Language::English;
    // When LANGUAGE names nothing the program speaks, the locale decides, and hi_IN gives Hindi.
    QTest::newRow("only languages the program does not speak")
        << QStringList{QStringLiteral("LANG=hi_IN.UTF-8"), QStringLiteral("LANGUAGE=fr:de")}
        << Language::Hindi;
}

void TestHindi::languageFollowsTheLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(Language, language);
    QCOMPARE(app::languageFor(environmentOf(environment)), language);
}

void TestHindi::languageFollowsTheDisplayLanguages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Language>("language");
    // Display languages are tags with hyphens, in the user's order of preference; the first the
    // program speaks decides.
    QTest::newRow("Hindi (India)") << QStringList{QStringLiteral("hi-IN"), QStringLiteral("en-US")}
                                   << Language::Hindi;
    QTest::newRow("Hindi alone") << QStringList{QStringLiteral("hi")} << Language::Hindi;
    QTest::newRow("English first") << QStringList{QStringLiteral("en-GB"), QStringLiteral("hi-IN")}
                                   << Language::English;
    QTest::newRow("the first language the program speaks")
        << QStringList{QStringLiteral("fr-FR"), QStringLiteral("hi-IN")} << Language::Hindi;
    // "hil" and "hif" begin with the letters "hi" but are other languages, so only a whole
    // language subtag of "hi" may count as Hindi.
    QTest::newRow("not a language starting with hi")
        << QStringList{QStringLiteral("hil-PH"), QStringLiteral("hif")} << Language::English;
    QTest::newRow("none") << QStringList{} << Language::English;
}

void TestHindi::languageFollowsTheDisplayLanguages()
{
    QFETCH(QStringList, languages);
    QFETCH(Language, language);
    QCOMPARE(app::languageForUiLanguages(languages), language);
}

void TestHindi::catalogueIsComplete()
{
    // The catalogue read is the translation source file named when the tests are built.
    QFile file(QStringLiteral(TAMBERLO_TS_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    int messages = 0;
    QString source;
    QStringList problems;
    while (!ts.atEnd()) {
        ts.readNext();
        if (!ts.isStartElement())
            continue;
        // In each message the source element comes before its translation, so the last source read
        // belongs to the next translation.
        if (ts.name() == QLatin1String("source"))
            source = ts.readElementText();
        if (ts.name() != QLatin1String("translation"))
            continue;
        ++messages;
        // Any type attribute on a translation counts as unfinished, whatever its value.
        const bool unfinished = ts.attributes().value(QLatin1String("type")).size() > 0;
        const QString translation = ts.readElementText();
        if (unfinished || translation.isEmpty())
            problems << QStringLiteral("unfinished: ") + source;
        // Placeholders and access keys survive the translation.
        if (source.contains(QLatin1String("%1")) != translation.contains(QLatin1String("%1")))
            problems << QStringLiteral("%1 lost: ") + source;
        static const QRegularExpression accessKey(QStringLiteral("&([A-Za-z])"));
        const QRegularExpressionMatch key = accessKey.match(source);
        // If the source has "&O", the translation must hold "&O" or "&o" somewhere, whatever
        // letters surround it.
        if (key.hasMatch() &&
            !translation.contains(QLatin1Char('&') + key.captured(1).toUpper(), Qt::CaseInsensitive))
            problems << QStringLiteral("access key lost: ") + source;
        // A numbered item keeps its number, and a space after it: Devanagari right after the dot is cramped.
        static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.(?=\\S)"));
        // "3.Wash" matches with the number 3 and needs a translation starting "3. ". "3. Wash",
        // with a space already after the dot, does not match and is not checked.
        const QRegularExpressionMatch number = numbered.match(source);
        if (number.hasMatch() && !translation.startsWith(number.captured(1) + QStringLiteral(". ")))
            problems << QStringLiteral("number not followed by a space: ") + source;
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    // More than 300 messages guards against a truncated or wrong file passing as complete.
    QVERIFY(messages > 300);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The lists show the translated names and the lookups match them: no two may coincide.
    for (const auto& index : {kb::bodyPartIndex(), kb::ailmentIndex()}) {
        // Each subject name must differ from the row's English name, and no two in one index may
        // be the same.
        QSet<QString> names;
        for (const kb::IndexRow& row : index) {
            const QString name = kb::subjectName(row);
            QVERIFY2(name != QLatin1String(row.name), row.name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
    }
}

void TestHindi::mainWindowSpeaksOneLanguage_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("mode");
    QTest::newRow("name panel") << 0 << 0;
    QTest::newRow("bead types") << 1 << 0;
    QTest::newRow("body parts") << 1 << 1;
    QTest::newRow("ailments") << 1 << 2;
    QTest::newRow("report by bead type") << 2 << 0;
    QTest::newRow("report by body part") << 2 << 1;
    QTest::newRow("report by ailment") << 2 << 2;
}

void TestHindi::mainWindowSpeaksOneLanguage()
{
    QFETCH(int, panel);
    QFETCH(int, mode);
    MainWindow main;
    QVERIFY(main.showOn(panel, mode));
    // The check covers every text of the window, including screen-reader names and context menus,
    // on the panel this row opened.
    const QStringList english = englishIn(textsOf(&main.window));
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("\n---\n"))));

    // Its messages too.
    main.window.findChild<QLineEdit*>(QStringLiteral("txtName"))->clear();
    // Whatever panel the row left, the two Back buttons, Proceed with an empty name, and then a
    // digit typed as the name are expected to raise exactly two message boxes.
    must<QPushButton>(main.window, "cmdBack_0")->click();
    must<QPushButton>(main.window, "cmdBack_1")->click();
    must<QPushButton>(main.window, "cmdProceed")->click();
    QTest::keyClick(must<QLineEdit>(main.window, "txtName"), Qt::Key_7, Qt::NoModifier);
    QCOMPARE(main.boxes.shown.size(), 2);
    QCOMPARE(englishIn(main.boxes.texts()), QStringList());
}

void TestHindi::otherWindowsSpeakOneLanguage()
{
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    FakeRandomDraw random;
    gui::frmAbout about(pages);
    QCOMPARE(englishIn(textsOf(&about)), QStringList());

    // The four appeals are drawn in turn from the queued numbers 0 to 3, one window each. Each
    // Submit adds its messages to the boxes checked after the loop.
    for (int appeal = 0; appeal < 4; ++appeal) {
        random.queue(appeal);
        gui::frmReferFriend refer(boxes, pages, random);
        const QStringList english = englishIn(textsOf(&refer));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('|'))));
        must<QPushButton>(refer, "cmdSubmit")->click();
    }
    QVERIFY(!boxes.shown.isEmpty());
    QCOMPARE(englishIn(boxes.texts()), QStringList());

    // A message box as the desktop shows it, with Qt's own button.
    platform::QtMessageBoxes real;
    // As with the colours, show blocks in the box's loop, so the texts are read from a queued call
    // while the box is modal.
    QStringList seen;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            seen = textsOf(box);
            box->close();
        }
    });
    real.show(nullptr, platform::MessageBoxes::Icon::Information, QStringLiteral("x"),
              platform::MessageBoxes::Buttons::YesNo);
    QVERIFY(!seen.isEmpty());
    // The only Latin text allowed is the message "x" passed in; the box's title and its Yes and No
    // buttons must be in Hindi.
    QCOMPARE(englishIn(seen), QStringList{QStringLiteral("x")});
}

void TestHindi::textsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("panel");
    QTest::newRow("name panel") << QStringLiteral("main") << 0;
    QTest::newRow("subject panel") << QStringLiteral("main") << 1;
    QTest::newRow("report") << QStringLiteral("main") << 2;
    QTest::newRow("About") << QStringLiteral("about") << 0;
    // For the refer window, the panel column carries the appeal number that is queued in the
    // random draw.
    for (int appeal = 0; appeal < 4; ++appeal)
        QTest::addRow("refer a friend, appeal %d", appeal) << QStringLiteral("refer") << appeal;
}

void TestHindi::textsFitTheirPlaces()
{
    QFETCH(QString, window);
    QFETCH(int, panel);
    QStringList overflows;
    if (window == QLatin1String("main")) {
        MainWindow main;
        // Every main-window row uses mode 1, the body parts.
        QVERIFY(main.showOn(panel, 1));
        overflows = overflowsIn(&main.window);
    } else if (window == QLatin1String("about")) {
        FakeWebPages pages;
        gui::frmAbout about(pages);
        QVERIFY(showActive(&about));
        overflows = overflowsIn(&about);
    } else {
        FakeMessageBoxes boxes;
        FakeWebPages pages;
        FakeRandomDraw random;
        random.queue(panel);
        gui::frmReferFriend refer(boxes, pages, random);
        QVERIFY(showActive(&refer));
        overflows = overflowsIn(&refer);
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
}

void TestHindi::linksUnderlineBelowTheirLetters_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    // Each link is named by its object name, per window.
    for (const char* link : {"Label14", "lblCobrand", "lblFullBrand"})
        QTest::addRow("main %s", link) << QStringLiteral("main") << QString::fromLatin1(link);
    for (const char* link : {"lblHomePage", "lblCobrand"})
        QTest::addRow("About %s", link) << QStringLiteral("about") << QString::fromLatin1(link);
    for (const char* link : {"lblGoToHome", "Check1"})
        QTest::addRow("refer a friend %s", link) << QStringLiteral("refer") << QString::fromLatin1(link);
}

void TestHindi::linksUnderlineBelowTheirLetters()
{
    // The vowel signs and conjunct forms below the letters (as in "मुफ़्त प्रोग्राम") are part of
    // the word: an underline through them reads as another word.
    QFETCH(QString, window);
    QFETCH(QString, link);
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    FakeRandomDraw random;
    // The main window is built in every row; for About and refer a friend it stays unshown and the
    // other window is shown instead.
    MainWindow main;
    std::unique_ptr<QWidget> other;
    QWidget* shown = &main.window;
    if (window == QLatin1String("about"))
        shown = (other = std::make_unique<gui::frmAbout>(pages)).get();
    else if (window == QLatin1String("refer"))
        shown = (other = std::make_unique<gui::frmReferFriend>(boxes, pages, random)).get();
    QVERIFY(showActive(shown));
    // must finds the link by object name within the window on show.
    const QString failure = underlineThroughLetters(must<QWidget>(*shown, qPrintable(link)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestHindi::everySubjectFindsItsBeads()
{
    // Every entry the lists show in Hindi, chosen, reports the beads of its row.
    for (const auto& [index, lookup] : {std::pair{kb::bodyPartIndex(), &kb::BodyPartLookup},
                                        std::pair{kb::ailmentIndex(), &kb::AilmentLookup}}) {
        // Each pair is an index with its lookup, and each row gets a fresh combo box, selection
        // and writer.
        for (const kb::IndexRow& row : index) {
            gui::SubjectComboBox subjects;
            subjects.setSorted(true);
            kb::BeadSelection current;
            RecordingReportWriter writer;
            // The first call, with false, comes before an entry is chosen; the second, with true,
            // after it.
            lookup(false, subjects, current, writer);
            // The entry is found by its Hindi name in the sorted list, as the user sees it, not by
            // row position.
            subjects.setCurrentIndex(subjects.findText(kb::subjectName(row)));
            QVERIFY2(subjects.currentIndex() >= 0, row.name);
            lookup(true, subjects, current, writer);
            // The trace expected is "lists" and then "b+" for each bead of the row, in order. A
            // row with beads 3 and 7 gives lists, 3+, 7+.
            QStringList expected{QStringLiteral("lists")};
            for (kb::BeadIndex b : row.beads)
                expected << QStringLiteral("%1+").arg(b);
            QCOMPARE(writer.steps, expected);
        }
    }
    // For bead types the combo index is the bead index. The writer is cleared after the first
    // call, so only the report call's steps are compared.
    for (kb::BeadIndex b = 0; b < kb::BeadCount; ++b) {
        gui::SubjectComboBox subjects;
        RecordingReportWriter writer;
        report::BeadTypeLookup(false, subjects, writer);
        subjects.setCurrentIndex(b);
        writer.clear();
        report::BeadTypeLookup(true, subjects, writer);
        QCOMPARE(writer.steps, (QStringList{QStringLiteral("lists"), QString::number(b)}));
    }
}

void TestHindi::nameMayBeWrittenInDevanagari_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("refused");

    // Letters with vowel signs, a virama joining a conjunct, a nukta, a candrabindu.
    QTest::newRow("Devanagari name") << QStringLiteral("\u0930\u0935\u093f")
                                     << QStringLiteral("\u0930\u0935\u093f") << false;
    QTest::newRow("conjunct") << QStringLiteral("\u0915\u094d\u0937\u093e")
                              << QStringLiteral("\u0915\u094d\u0937\u093e") << false;
    QTest::newRow("nukta and candrabindu")
        << QStringLiteral("\u095b\u093e\u0901") << QStringLiteral("\u095b\u093e\u0901") << false;
    QTest::newRow("Latin letters still") << QStringLiteral("Ravi") << QStringLiteral("Ravi") << false;
    // A Devanagari digit, the danda and a space are each refused: the name stays empty and a
    // message box shows.
    QTest::newRow("Devanagari digit") << QStringLiteral("\u0967") << QString() << true;
    QTest::newRow("danda") << QStringLiteral("\u0964") << QString() << true;
    QTest::newRow("space") << QStringLiteral(" ") << QString() << true;
}

void TestHindi::nameMayBeWrittenInDevanagari()
{
    QFETCH(QString, typed);
    QFETCH(QString, entered);
    QFETCH(bool, refused);
    MainWindow main;
    QVERIFY(main.showOn(0, 0));
    auto* name = must<QLineEdit>(main.window, "txtName");
    // Each character is sent as one key whose key code is its code point and whose text is the
    // character itself.
    for (const QChar character : typed) // as a keyboard layout for Hindi types them
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key(character.unicode()), QString(character),
                            Qt::NoModifier);
    QCOMPARE(name->text(), entered);
    // A refusal shows a box, and an accepted name shows none.
    QCOMPARE(main.boxes.shown.isEmpty(), !refused);

    // Composed by an input method, the same rule.
    name->clear();
    // The boxes are cleared between the three ways of entering text, so each way is judged on its
    // own.
    main.boxes.shown.clear();
    QInputMethodEvent composed;
    // The whole string is committed at once, as an input method does at the end of a word.
    composed.setCommitString(typed);
    QApplication::sendEvent(name, &composed);
    QCOMPARE(name->text(), entered);
    QCOMPARE(main.boxes.shown.isEmpty(), !refused);

    // Pasted, the same rule again.
    name->clear();
    main.boxes.shown.clear();
    QGuiApplication::clipboard()->setText(typed);
    // Ctrl+V pastes the clipboard text into the name box in one step.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // a refusal is reported once the box is itself again
    QCOMPARE(name->text(), entered);
    QCOMPARE(main.boxes.shown.isEmpty(), !refused);
}

void TestHindi::reminderDateDoesNotDependOnTheLanguage()
{
    // Written and read back in one form whatever the language: a Hindi start reads an English one.
    QCOMPARE(QLocale().language(), QLocale::Hindi);
    // 1 December 2026 is written month first, without leading zeros, in Latin digits: "12/1/2026".
    // It reads back to the same date under the Hindi locale.
    QCOMPARE(app::reminderDateText(QDate(2026, 12, 1)), QStringLiteral("12/1/2026"));
    QCOMPARE(app::readReminderDate(QStringLiteral("12/1/2026")), std::optional<QDate>(QDate(2026, 12, 1)));
}

QTEST_MAIN(TestHindi)
#include "tst_hindi.moc"
