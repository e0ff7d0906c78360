/*
 * Checks the refer-a-friend feature at two levels: the free functions and module that build and
 * validate the referral address, and the frmReferFriend window with its placeholders, focus
 * handling, input limits, links and closing. Each window test builds a Window, which passes
 * FakeMessageBoxes, FakeWebPages and FakeRandomDraw into the form, and then compares the boxes
 * shown, the pages opened and the draws made against what the user should see. Data-driven tests
 * pair a _data function, which adds named rows, with a test that fetches one row per run. Tests
 * that depend on focus first make the window shown and active, because the placeholders empty and
 * come back only as keyboard focus enters and leaves a box.
 */
#include "app/ReferFriend.h"
#include "app/frmReferFriend.h"
#include "kb/TrimSpaces.h"
#include "ui/Look.h"
#include "ui/WebLinks.h"

#include "FakeMessageBoxes.h"
#include "FakeRandomDraw.h"
#include "FakeWebPages.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using app::ReferralValues;
using Icon = platform::MessageBoxes::Icon;
using Buttons = platform::MessageBoxes::Buttons;

// Registers ReferralValues with the meta-type system so it can be a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(ReferralValues)

namespace {

// The pages as the build configures them.
const QString ReferPage = links::referFriendPage();
const QString ProgramSite = links::programSite();
const QString HomePage = links::makerSite();
const QString CataloguePage = links::cataloguePage();
// The exact texts the code under test must show: TooLong when a finished referral address exceeds
// the maximum, DoesNotFit when text put into the message box would push it past what can be sent.
const QString TooLong = QStringLiteral("The referral is too long to send. Please shorten your message.");
const QString DoesNotFit = QStringLiteral("The text does not fit in the message and was not added. "
                                          "A referral cannot carry more; please shorten it.");

// A referral that passes every check in order, used as the base that single rows change one field
// of.
ReferralValues plainValues()
{
    return {QStringLiteral("Ravi"), QStringLiteral("ravi@example.com"), QStringLiteral("Try this program"),
            QStringLiteral("Asha"), QStringLiteral("asha@example.org")};
}

// The six query items of an address, decoded, in their order.
QList<QPair<QString, QString>> queryOf(const QString& address)
{
    // Strict parsing makes a malformed address fail here, so the test sees an empty list and a
    // clear mismatch instead of leniently repaired items.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

QList<QPair<QString, QString>> expectedItems(const ReferralValues& v)
{
    // Each field maps to its numbered key in send order; taf6 always carries the program site with
    // a trailing slash added, as the plain-values address shows encoded as %2F at its end.
    return {
        {QStringLiteral("taf1"), v.name},        {QStringLiteral("taf2"), v.email},
        {QStringLiteral("taf3"), v.message},     {QStringLiteral("taf4"), v.friendName},
        {QStringLiteral("taf5"), v.friendEmail}, {QStringLiteral("taf6"), ProgramSite + QLatin1Char('/')}};
}

// The window with its seams, shown and active so that focus moves as it does for the user.
struct Window {
    // Declared before form so they are built first and destroyed last: the form holds them by
    // reference for its whole life.
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    FakeRandomDraw random;
    std::unique_ptr<gui::frmReferFriend> form;

    // The constructor consumes exactly one draw, so queueing the appeal index first decides which
    // appeal text Label2 shows; the default of 1 is any valid index among the four.
    explicit Window(int appeal = 1)
    {
        random.queue(appeal);
        form = std::make_unique<gui::frmReferFriend>(boxes, pages, random);
    }
    template <typename T>
    T* get(const char* name) const
    {
        return must<T>(*form, name);
    }
    QLineEdit* line(const char* name) const { return get<QLineEdit>(name); }
    // Placeholders react to focus only in an active window, so focus tests call this and verify
    // its result before moving focus.
    bool showActive() { return ::showActive(form.get()); }
    // Focusing with Tab may empty the placeholder only on a later event-loop turn; selecting
    // everything first makes the typed text replace the placeholder either way, so the box ends up
    // holding only the typed text.
    void type(const char* name, const QString& text)
    {
        auto* edit = line(name);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

} // namespace

// Slots are run by QTest in declaration order; slots ending in _data supply rows for the slot of
// the same name without the suffix.
class TestReferFriend : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test so every window below is built with the same application-wide
    // setup.
    void initTestCase() { gui::initialise(); }
    void addressOfPlainValues();
    void addressKeepsEveryValue_data();
    void addressKeepsEveryValue();
    void trimRemovesSpacesOnly_data();
    void trimRemovesSpacesOnly();
    void sendReferralChecksInOrder_data();
    void sendReferralChecksInOrder();

    void windowLooksAsDesigned();
    void windowFitsItsScreen();
    void appealComesFromTheDraw_data();
    void appealComesFromTheDraw();
    void controlsAreInTheirOrder();
    void placeholdersGoAndComeBack_data();
    void placeholdersGoAndComeBack();
    void boxTakesTheFocusBeforeItEmpties_data();
    void boxTakesTheFocusBeforeItEmpties();
    void typedMessageHasNoPromptInFront();
    void emailBoxesRefuseTypedSpaces_data();
    void emailBoxesRefuseTypedSpaces();
    void submitChecksInOrder_data();
    void submitChecksInOrder();
    void longestBoxesLeaveRoomForAMessage();
    void messageTakesWhatCanBeSent_data();
    void messageTakesWhatCanBeSent();
    void untouchedMessageIsMissing();
    void typedTextIsKeptAfterAMessage();
    void checkBoxOpensHomePageAndNeverStaysChecked();
    void catalogueLinkOpensCatalogue();
    void enterInABoxSendsNothing_data();
    void enterInABoxSendsNothing();
    void closingEmitsUnloadedOnce_data();
    void closingEmitsUnloadedOnce();
};

void TestReferFriend::addressOfPlainValues()
{
    // A worked example of the encoding: @ becomes %40, spaces %20, and the program site in taf6 is
    // percent-encoded whole with a trailing slash added, giving %3A%2F%2F and a final %2F.
    QCOMPARE(app::referralAddress(plainValues(),
                                  QStringLiteral("http://www.tamberlo-maker.example.com/refer-a-friend.html"),
                                  QStringLiteral("http://cv-tamberlo.example.org")),
             QStringLiteral("http://www.tamberlo-maker.example.com/refer-a-friend.html"
                            "?taf1=Ravi&taf2=ravi%40example.com&taf3=Try%20this%20program&taf4=Asha"
                            "&taf5=asha%40example.org&taf6=http%3A%2F%2Fcv-tamberlo.example.org%2F"));
}

void TestReferFriend::addressKeepsEveryValue_data()
{
    QTest::addColumn<ReferralValues>("values");

    QTest::newRow("plain") << plainValues();
    // Each value holds query delimiters; unless they are percent-encoded, the query would split
    // into extra or repeated keys and the decoded items would no longer match the six expected
    // pairs.
    QTest::newRow("ampersand and equals forge a key") << ReferralValues{
        QStringLiteral("Ravi&taf6=http://evil.example"), QStringLiteral("a=b@example.com"),
        QStringLiteral("x&taf2=y"), QStringLiteral("=&="), QStringLiteral("f@example.org&")};
    // An unencoded hash would end the query and start a fragment, dropping every later value; the
    // test also checks the address has no fragment.
    QTest::newRow("hash would cut the address")
        << ReferralValues{QStringLiteral("#top"), QStringLiteral("r#@example.com"), QStringLiteral("a # b"),
                          QStringLiteral("#"), QStringLiteral("f@example.org#x")};
    // Plus and percent must be encoded, since a raw plus may be read as a space and a raw %41
    // decoded as a letter, changing what the friend receives.
    QTest::newRow("plus and percent stay as typed")
        << ReferralValues{QStringLiteral("1+1"), QStringLiteral("ravi+news@example.com"),
                          QStringLiteral("%41%2"), QStringLiteral("100%"), QStringLiteral("%40@example.org")};
    QTest::newRow("line breaks and spaces")
        << ReferralValues{QStringLiteral("Ravi Kumar"), QStringLiteral("r@example.com"),
                          QStringLiteral("Your Message\r\nline two\rline three\nend\t."),
                          QStringLiteral("A  B"), QStringLiteral("f@example.org")};
    // Non-ASCII characters go as UTF-8 percent escapes, so the address stays plain ASCII yet
    // decodes back to the same text.
    QTest::newRow("beyond ASCII") << ReferralValues{
        QStringLiteral("\u0930\u0935\u093F"), QStringLiteral("r@example.com"),
        QStringLiteral("caf\u00E9 \U0001F600"), QStringLiteral("\u00C5sa"), QStringLiteral("f@example.org")};
    QTest::newRow("URL syntax") << ReferralValues{
        QStringLiteral("?a=b"), QStringLiteral("<r>@example.com"), QStringLiteral("\"'`;/\\[]{}|^"),
        QStringLiteral("javascript:alert(1)"), QStringLiteral("f@example.org/../x")};
    // All five fields empty must still give a valid address with six items, each empty except
    // taf6.
    QTest::newRow("empty values") << ReferralValues{};
}

void TestReferFriend::addressKeepsEveryValue()
{
    QFETCH(ReferralValues, values);
    const QString address = app::referralAddress(values, ReferPage, ProgramSite);

    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    // Removing the query must leave exactly the configured referral page, so no value leaks into
    // the path or host.
    QCOMPARE(url.adjusted(QUrl::RemoveQuery).toString(), ReferPage);
    QVERIFY(!url.hasFragment());
    QCOMPARE(queryOf(address), expectedItems(values));
    // The address is what the browser is handed: plain ASCII without spaces or line breaks.
    for (const QChar ch : address)
        QVERIFY2(ch.unicode() > 32 && ch.unicode() < 127, qPrintable(address));
    // The finished address must also pass the web-page layer's own check, or the browser would
    // never be asked to open it.
    QVERIFY(platform::WebPages::isOpenable(url));
}

void TestReferFriend::trimRemovesSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    // Only U+0020 at the ends is removed; a string of spaces alone trims to empty, which compares
    // equal to the null QString.
    QTest::newRow("spaces") << QStringLiteral("  a b  ") << QStringLiteral("a b");
    QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
    // Line breaks and tabs survive, which is why the message checks elsewhere must handle the
    // placeholder followed by CR LF themselves.
    QTest::newRow("line break kept") << QStringLiteral("Your Message\r\n")
                                     << QStringLiteral("Your Message\r\n");
    QTest::newRow("tab kept") << QStringLiteral("\ta ") << QStringLiteral("\ta");
}

void TestReferFriend::trimRemovesSpacesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(kb::trimSpaces(text), trimmed);
}

void TestReferFriend::sendReferralChecksInOrder_data()
{
    QTest::addColumn<ReferralValues>("values");
    QTest::addColumn<QString>("message"); // empty: the page is opened

    const ReferralValues ok = plainValues();
    // Copies the valid referral and replaces one field through a pointer to member, so each row
    // differs from a passing referral by exactly one value.
    auto with = [&](auto field, const char* value) {
        ReferralValues v = ok;
        v.*field = QString::fromUtf8(value);
        return v;
    };
    // An empty expected message means no box is shown and exactly one page is opened with the
    // given values.
    QTest::newRow("all given") << ok << QString();
    QTest::newRow("name empty") << with(&ReferralValues::name, "")
                                << QStringLiteral("Please Enter Your Name");
    QTest::newRow("name placeholder")
        << with(&ReferralValues::name, "Your Name") << QStringLiteral("Please Enter Your Name");
    QTest::newRow("name spaces") << with(&ReferralValues::name, "   ")
                                 << QStringLiteral("Please Enter Your Name");
    QTest::newRow("email placeholder")
        << with(&ReferralValues::email, "Your Email Address") << QStringLiteral("Please Enter Your Email");
    QTest::newRow("message placeholder")
        << with(&ReferralValues::message, "Your Message") << QStringLiteral("Please Enter Your Message");
    // The message box starts out holding its placeholder plus CR LF, so that exact text,
    // untouched, must still count as no message.
    QTest::newRow("message placeholder with line break, as the box starts")
        << with(&ReferralValues::message, "Your Message\r\n") << QStringLiteral("Please Enter Your Message");
    QTest::newRow("message placeholder among spaces and line breaks")
        << with(&ReferralValues::message, "\r\n Your Message \n\r")
        << QStringLiteral("Please Enter Your Message");
    QTest::newRow("message of line breaks only")
        << with(&ReferralValues::message, "\r\n\r\n  \n") << QStringLiteral("Please Enter Your Message");
    // Text after the placeholder makes the message real, so the placeholder counts as missing only
    // when it stands alone among spaces and line breaks.
    QTest::newRow("text after the message placeholder")
        << with(&ReferralValues::message, "Your Message\r\nHi") << QString();
    QTest::newRow("name placeholder after a line break")
        << with(&ReferralValues::name, "\nYour Name") << QStringLiteral("Please Enter Your Name");
    QTest::newRow("friend's name") << with(&ReferralValues::friendName, "Friend's Name")
                                   << QStringLiteral("Please Enter Your Friend's Name");
    QTest::newRow("friend's email") << with(&ReferralValues::friendEmail, "")
                                    << QStringLiteral("Please Enter Your Friend's Email");
    // Name is given but every later field is empty; only the first failing check, email, is
    // reported, so one box is shown at a time.
    QTest::newRow("first missing wins")
        << ReferralValues{QStringLiteral("Ravi"), QString(), QString(), QString(), QString()}
        << QStringLiteral("Please Enter Your Email");

    // The longest referral that is sent, and one character more.
    const qsizetype room =
        app::MaxReferralAddressLength -
        app::referralAddress(with(&ReferralValues::message, ""), ReferPage, ProgramSite).size();
    ReferralValues longest = ok;
    longest.message = QString(room, QLatin1Char('m'));
    QTest::newRow("longest referral") << longest << QString();
    // One more letter makes the address one character over the maximum, so the module must refuse
    // it with TooLong rather than open the page.
    longest.message += QLatin1Char('m');
    QTest::newRow("one character too long") << longest << TooLong;
    // A message far over the limit must be refused the same way and not passed on as a huge
    // address.
    longest.message = QString(140'000, QLatin1Char('m'));
    QTest::newRow("far too long") << longest << TooLong;
}

void TestReferFriend::sendReferralChecksInOrder()
{
    QFETCH(ReferralValues, values);
    QFETCH(QString, message);

    FakeMessageBoxes boxes;
    FakeWebPages pages;
    // Exercises the module alone, without the window, by setting its values directly and calling
    // SendReferral.
    app::modTellAFriend module(boxes, pages);
    module.values = values;
    module.SendReferral();

    if (message.isEmpty()) {
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(pages.opened.size(), 1);
        // A sent referral must carry the values unchanged, not trimmed or otherwise altered, once
        // decoded from the opened address.
        QCOMPARE(queryOf(pages.openedStrings().first()), expectedItems(values));
    } else {
        // A refusal must show exactly one critical box with only an OK button and open nothing.
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.shown.first().icon, Icon::Critical);
        QCOMPARE(boxes.shown.first().buttons, Buttons::Ok);
        QVERIFY(pages.opened.isEmpty());
    }
}

void TestReferFriend::windowLooksAsDesigned()
{
    Window w;
    QCOMPARE(w.form->windowTitle(), QStringLiteral("CV Tamberlo v1.0"));
    QVERIFY(w.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Before the user turns to the window, every box shows its placeholder.
    const QList<QPair<const char*, QString>> boxes = {
        {"txtName", QStringLiteral("Your Name")},
        {"txtEmail", QStringLiteral("Your Email Address")},
        {"txtFriendName", QStringLiteral("Friend's Name")},
        {"txtFriendEmail", QStringLiteral("Friend's Email Address")},
    };
    // Each line box starts with its placeholder as text, and the same words as accessible name so
    // a screen reader announces the box even after the placeholder is gone.
    for (const auto& [name, placeholder] : boxes) {
        QCOMPARE(w.line(name)->text(), placeholder);
        QCOMPARE(w.line(name)->accessibleName(), placeholder);
    }
    // messageText returns the message with CR LF line breaks, so the starting placeholder reads
    // with CR LF after it.
    QCOMPARE(w.form->messageText(), QStringLiteral("Your Message\r\n"));
    QCOMPARE(w.get<QPlainTextEdit>("txtMessage")->accessibleName(), QStringLiteral("Your Message"));

    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Equal minimum and maximum sizes mean the window has a fixed size and cannot be resized by
    // the user.
    QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
    // Screen readers announce it as a dialog with its title; it leaves other windows usable.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("CV Tamberlo v1.0"));
    QCOMPARE(w.form->windowModality(), Qt::NonModal);

    QCOMPARE(w.get<QLabel>("Label1")->text(), QStringLiteral("CV Tamberlo v1.0"));
    QCOMPARE(w.get<QLabel>("Label1")->font().pointSize(), 18);
    QCOMPARE(w.get<QGroupBox>("Frame2")->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(w.get<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(w.get<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));
    // Picture1 must have an image loaded; an empty pixmap would mean the resource was not found.
    QVERIFY(!w.get<QLabel>("Picture1")->pixmap().isNull());
    QVERIFY(!w.get<QGroupBox>("Frame6")->title().isEmpty());
    QVERIFY(w.get<QLabel>("Label3")->text().contains(QUrl(HomePage).host()));
    QVERIFY(w.get<QCheckBox>("Check1")->text().contains(QStringLiteral("forum")));

    // Everything the keyboard reaches has a name to announce.
    for (auto* widget : w.form->findChildren<QWidget*>()) {
        // Only visible widgets reachable by Tab are checked; each needs an accessible name or a
        // non-empty text property, such as a button or check box caption.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible())
            QVERIFY2(!widget->accessibleName().isEmpty() || !widget->property("text").toString().isEmpty(),
                     qPrintable(widget->objectName()));
    }
}

// Run twice: on the default offscreen screen, where the window has room, and as
// tst_referfriend_small_screen on one of 960 x 540, what 1920 x 1080 gives at scale 2.
void TestReferFriend::windowFitsItsScreen()
{
    Window w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Available geometry excludes taskbars and docks, so this is the area the window must fit
    // inside.
    const QRect area = w.form->screen()->availableGeometry();
    auto* message = w.get<QPlainTextEdit>("txtMessage");

    QVERIFY2(area.contains(w.form->frameGeometry()), "the whole window is on the screen");
    // In the middle, give or take the frame, which the window cannot know before it is shown.
    const int frame = w.form->frameGeometry().height() - w.form->height();
    QVERIFY2(qAbs(w.form->frameGeometry().center().y() - area.center().y()) <= frame, "in the middle");
    // The message box must show at least two lines of text even on the small screen, where it may
    // be shrunk below its designed height.
    QVERIFY(message->viewport()->height() >= 2 * message->fontMetrics().lineSpacing());
    // The designed height of 84 is checked only when the screen is at least 600 pixels high; the
    // 540-pixel screen may shrink the box.
    if (area.height() >= 600)
        QCOMPARE(message->height(), 84); // as designed where there is room
}

void TestReferFriend::appealComesFromTheDraw_data()
{
    QTest::addColumn<int>("draw");
    // Draws 0 to 3 cover each index into the four appeal texts.
    for (int i = 0; i < 4; ++i)
        QTest::addRow("appeal %d", i) << i;
}

void TestReferFriend::appealComesFromTheDraw()
{
    QFETCH(int, draw);
    Window w(draw);
    // The window must draw exactly once, while it is built, not again on show or later.
    QCOMPARE(w.random.draws, 1);
    const QStringList appeals = gui::frmReferFriend::appeals();
    QCOMPARE(appeals.size(), 4);
    // All four appeals must differ, so each draw shows a distinct text.
    QCOMPARE(QSet<QString>(appeals.begin(), appeals.end()).size(), 4);
    QCOMPARE(w.get<QLabel>("Label2")->text(), appeals.at(draw));
    QVERIFY(appeals.at(draw).contains(QStringLiteral("forum")));
}

void TestReferFriend::controlsAreInTheirOrder()
{
    Window w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // From top to bottom, and left to right within a row; nothing overlaps and nothing is cut.
    const char* const order[] = {"Label1",   "Label2",        "Picture1",       "Frame2",     "txtName",
                                 "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage", "cmdSubmit",
                                 "Frame6",   "Label3",        "lblGoToHome",    "Check1",     "cmdClose"};
    QRect previous;
    QList<QRect> leaves;
    for (const char* name : order) {
        auto* widget = w.get<QWidget>(name);
        QVERIFY2(widget->isVisible(), name);
        // Maps each control's origin into form coordinates so controls nested in frames compare
        // against top-level ones on one grid.
        const QRect r(widget->mapTo(w.form.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(w.form->rect().contains(r), name);
        // expandedTo leaves the size unchanged only if it is at least the minimum size hint in
        // both directions, so no control is drawn smaller than its content needs.
        QVERIFY2(widget->size().expandedTo(widget->minimumSizeHint()) == widget->size(), name);
        // The first control inside a frame lies within the frame, below its caption.
        const bool firstInFrame = qstrcmp(name, "txtName") == 0 || qstrcmp(name, "Label3") == 0;
        if (previous.isValid() && !firstInFrame)
            QVERIFY2(r.top() > previous.bottom() ||
                         (r.top() < previous.bottom() && r.bottom() > previous.top() &&
                          r.left() > previous.right()),
                     name);
        // Group boxes contain their controls and so always intersect them; only leaf controls go
        // into the overlap list.
        if (!widget->inherits("QGroupBox")) {
            for (const QRect& other : std::as_const(leaves))
                QVERIFY2(!other.intersects(r), name);
            leaves << r;
        }
        previous = r;
    }
    // Tab moves through the controls in the same order.
    const char* const tabOrder[] = {"txtEmail",  "txtFriendName", "txtFriendEmail", "txtMessage",
                                    "cmdSubmit", "lblGoToHome",   "Check1",         "cmdClose"};
    QWidget* widget = w.get<QWidget>("txtName");
    for (const char* name : tabOrder) {
        widget = widget->nextInFocusChain();
        // Skips widgets Tab cannot reach or that are hidden, as Tab does, so only controls the
        // user lands on are compared.
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible())
            widget = widget->nextInFocusChain();
        QCOMPARE(widget->objectName(), QLatin1String(name));
    }
}

void TestReferFriend::placeholdersGoAndComeBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("name") << QStringLiteral("txtName") << QStringLiteral("Your Name");
    QTest::newRow("email") << QStringLiteral("txtEmail") << QStringLiteral("Your Email Address");
    QTest::newRow("friend's name") << QStringLiteral("txtFriendName") << QStringLiteral("Friend's Name");
    QTest::newRow("friend's email") << QStringLiteral("txtFriendEmail")
                                    << QStringLiteral("Friend's Email Address");
    QTest::newRow("message, first held with a line break")
        << QStringLiteral("txtMessage") << QStringLiteral("Your Message");
}

void TestReferFriend::placeholdersGoAndComeBack()
{
    QFETCH(QString, box);
    QFETCH(QString, placeholder);

    Window w;
    QVERIFY(w.showActive());
    auto* edit = w.get<QWidget>(qPrintable(box));
    auto* line = qobject_cast<QLineEdit*>(edit);
    auto* message = qobject_cast<QPlainTextEdit*>(edit);
    // The box under test is either a line edit or the plain-text message box; exactly one of the
    // two casts succeeds, and these lambdas hide the difference.
    auto text = [&] { return line ? line->text() : message->toPlainText(); };
    auto setText = [&](const QString& t) { line ? line->setText(t) : message->setPlainText(t); };
    auto* other = w.get<QPushButton>("cmdSubmit");

    edit->setFocus(Qt::TabFocusReason);
    // The placeholder is removed after focus arrives, possibly on a later event-loop turn, so the
    // check retries until the box is empty.
    QTRY_COMPARE(text(), QString());
    other->setFocus(Qt::TabFocusReason);
    // Moving focus to another control restores the placeholder when the box was left empty.
    QCOMPARE(text(), placeholder);

    // Spaces count as empty; anything else is kept.
    edit->setFocus(Qt::MouseFocusReason);
    setText(QStringLiteral("   "));
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(text(), placeholder);
    edit->setFocus(Qt::TabFocusReason);
    setText(QStringLiteral("  x@y.z "));
    other->setFocus(Qt::TabFocusReason);
    // Text that is more than spaces is kept as typed, including its leading and trailing spaces;
    // trimming happens only on submit.
    QCOMPARE(text(), QStringLiteral("  x@y.z "));

    // The placeholder padded with spaces is still the placeholder.
    setText(QStringLiteral("  ") + placeholder + QStringLiteral(" "));
    edit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(text(), QString());

    // Leaving the window is not leaving the box: the box stays empty while the user is away.
    auto* elsewhere = new QWidget;
    // Delete-on-close frees this extra top-level window when the test closes it, as nothing else
    // owns it.
    elsewhere->setAttribute(Qt::WA_DeleteOnClose);
    elsewhere->show();
    elsewhere->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(elsewhere));
    // The window losing activation also takes focus from the box, yet the placeholder must not
    // return until the user moves to another control.
    QCOMPARE(text(), QString());
    elsewhere->close();
}

void TestReferFriend::boxTakesTheFocusBeforeItEmpties_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("from"); // the box Tab leaves; empty: the window opens
    QTest::newRow("name, as the window opens") << QStringLiteral("txtName") << QString();
    QTest::newRow("email") << QStringLiteral("txtEmail") << QStringLiteral("txtName");
    QTest::newRow("friend's name") << QStringLiteral("txtFriendName") << QStringLiteral("txtEmail");
    QTest::newRow("friend's email") << QStringLiteral("txtFriendEmail") << QStringLiteral("txtFriendName");
    QTest::newRow("message, with its line break")
        << QStringLiteral("txtMessage") << QStringLiteral("txtFriendEmail");
}

// Assistive technology is told of the focus once the box has taken it. A screen reader that hears
// the box's text change before that takes the focus as already there and says nothing.
void TestReferFriend::boxTakesTheFocusBeforeItEmpties()
{
    QFETCH(QString, box);
    QFETCH(QString, from);

    Window w;
    auto* edit = w.get<QWidget>(qPrintable(box));
    QStringList events;
    // log is the context of every connection below and is destroyed before events, so the lambdas
    // are disconnected before the list they append to goes away.
    QObject log;
    const auto changed = [&] { events << QStringLiteral("text"); };
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        QObject::connect(line, &QLineEdit::textChanged, &log, changed);
    else
        QObject::connect(must<QPlainTextEdit>(*w.form, qPrintable(box)), &QPlainTextEdit::textChanged, &log,
                         changed);
    // Records focus only when it reaches the box under test, so the list shows whether focus came
    // before or after the first text change.
    QObject::connect(qApp, &QApplication::focusChanged, &log, [&](QWidget*, QWidget* now) {
        if (now == edit)
            events << QStringLiteral("focus");
    });

    QVERIFY(w.showActive());
    // With no previous box, the name box is expected to hold focus as soon as the window becomes
    // active.
    if (!from.isEmpty()) {
        auto* previous = w.get<QWidget>(qPrintable(from));
        previous->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(previous->hasFocus());
        QTest::keyClick(previous, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), edit);
    // Waits for the emptying text change, printing the events seen so far if it never comes.
    QTRY_VERIFY2(events.contains(QStringLiteral("text")), qPrintable(events.join(QLatin1Char(','))));
    // Focus must be recorded first; a text change before it would mean the box emptied before
    // assistive technology was told of the focus.
    QCOMPARE(events.first(), QStringLiteral("focus"));
    QCOMPARE(edit == w.get<QWidget>("txtMessage") ? w.form->messageText() : w.line(qPrintable(box))->text(),
             QString());
}

void TestReferFriend::typedMessageHasNoPromptInFront()
{
    // The user reaches the untouched message box with Tab and types: only what was typed is sent.
    Window w;
    QVERIFY(w.showActive());
    w.type("txtName", QStringLiteral("Ravi"));
    w.type("txtEmail", QStringLiteral("ravi@example.com"));
    w.type("txtFriendName", QStringLiteral("Asha"));
    w.type("txtFriendEmail", QStringLiteral("asha@example.org"));
    auto* message = w.get<QPlainTextEdit>("txtMessage");
    // Before the box gains focus, it still holds its placeholder with CR LF.
    QCOMPARE(w.form->messageText(), QStringLiteral("Your Message\r\n"));
    QTest::keyClick(w.line("txtFriendEmail"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), message);

    // Typed at once, before the box has had a turn of the event loop to empty itself.
    QTest::keyClicks(message, QStringLiteral("Try this"));
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QStringLiteral("there"));
    // The placeholder must be gone even though the text was typed at once, and the typed Return
    // must come back as CR LF.
    QCOMPARE(w.form->messageText(), QStringLiteral("Try this\r\nthere"));

    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(w.boxes.texts(), QStringList());
    QCOMPARE(w.pages.opened.size(), 1);
    // Item 2 is taf3, the message: the sent text has neither the placeholder nor any leftover
    // prompt.
    QCOMPARE(queryOf(w.pages.openedStrings().first()).value(2).second, QStringLiteral("Try this\r\nthere"));
}

void TestReferFriend::emailBoxesRefuseTypedSpaces_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("refused");
    QTest::newRow("email") << QStringLiteral("txtEmail") << true;
    QTest::newRow("friend's email") << QStringLiteral("txtFriendEmail") << true;
    QTest::newRow("name takes spaces") << QStringLiteral("txtName") << false;
}

void TestReferFriend::emailBoxesRefuseTypedSpaces()
{
    QFETCH(QString, box);
    QFETCH(bool, refused);

    Window w;
    QVERIFY(w.showActive());
    auto* edit = w.line(qPrintable(box));
    edit->setFocus(Qt::TabFocusReason);
    // Typing a b in an email box must drop the space and report it, while the name box accepts it.
    QTest::keyClicks(edit, QStringLiteral("a b"));

    if (!refused) {
        QCOMPARE(edit->text(), QStringLiteral("a b"));
        QVERIFY(w.boxes.shown.isEmpty());
        return;
    }
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QCOMPARE(w.boxes.texts(), QStringList{QStringLiteral("Email Address Cannot Contain Space")});
    QCOMPARE(w.boxes.shown.first().icon, Icon::Critical);
    QCOMPARE(w.boxes.shown.first().buttons, Buttons::Ok);
    // The box is parented to the form so it appears over the window, and focus returns to the same
    // email box afterwards.
    QCOMPARE(w.boxes.shown.first().parent, w.form.get());
    QCOMPARE(QApplication::focusWidget(), edit);

    // A space that is pasted in is not a key press: it stays (only the ends are trimmed on submit).
    edit->insert(QStringLiteral(" c"));
    QCOMPARE(edit->text(), QStringLiteral("ab c"));
    // Still only the one box from the typed space: inserting text directly is not checked by the
    // key filter.
    QCOMPARE(w.boxes.shown.size(), 1);
}

void TestReferFriend::submitChecksInOrder_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("name");
    // An empty email or friend email leaves that box on its placeholder; an empty name also leaves
    // the name, friend name and message untouched.
    QTest::addColumn<QString>("message"); // empty: the page is opened

    const QString ravi = QStringLiteral("ravi@example.com");
    const QString asha = QStringLiteral("asha@example.org");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    // Equal addresses are refused before their format is checked, so even two well-formed
    // addresses get the distinct-address message.
    QTest::newRow("same addresses, even well formed")
        << ravi << ravi << QString() << QStringLiteral("Please Enter Distinct Email Addresses");
    // The comparison is made after trimming, so " x " and "x" count as the same address and never
    // reach the format check.
    QTest::newRow("same after trimming") << QStringLiteral(" x ") << QStringLiteral("x") << QString()
                                         << QStringLiteral("Please Enter Distinct Email Addresses");
    // Both boxes keep different placeholders, so they pass the distinct check and fail on format,
    // being without @ and dot.
    QTest::newRow("both untouched") << QString() << QString() << QString() << proper;
    QTest::newRow("no @ in mine") << QStringLiteral("ravi.example.com") << asha << QString() << proper;
    QTest::newRow("no @ in friend's") << ravi << QStringLiteral("asha.example.org") << QString() << proper;
    QTest::newRow("no dot in mine") << QStringLiteral("ravi@example") << asha << QString() << proper;
    QTest::newRow("no dot in friend's") << ravi << QStringLiteral("asha@example") << QString() << proper;
    // Both addresses pass, so the next check is the name, which is still its placeholder.
    QTest::newRow("name untouched") << ravi << asha << QString() << QStringLiteral("Please Enter Your Name");
    QTest::newRow("all given") << ravi << asha << QStringLiteral("Ravi") << QString();
}

void TestReferFriend::submitChecksInOrder()
{
    QFETCH(QString, email);
    QFETCH(QString, friendEmail);
    QFETCH(QString, name);
    QFETCH(QString, message);

    Window w;
    QVERIFY(w.showActive());
    if (!email.isEmpty())
        w.line("txtEmail")->setText(email);
    if (!friendEmail.isEmpty())
        w.line("txtFriendEmail")->setText(friendEmail);
    if (!name.isEmpty()) {
        w.line("txtName")->setText(name);
        w.line("txtFriendName")->setText(QStringLiteral("Asha"));
        w.get<QPlainTextEdit>("txtMessage")->setPlainText(QStringLiteral("Try this"));
    }
    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(w.boxes.shown.isEmpty());
        QCOMPARE(w.pages.opened.size(), 1);
        // The module the form filled must hold the name as entered, confirming the values reached
        // it before the page was opened.
        QCOMPARE(w.form->tellAFriend().values.name, name);
        return;
    }
    QCOMPARE(w.boxes.texts(), QStringList{message});
    QCOMPARE(w.boxes.shown.first().icon, Icon::Critical);
    QCOMPARE(w.boxes.shown.first().buttons, Buttons::Ok);
    QVERIFY(w.pages.opened.isEmpty());
}

void TestReferFriend::longestBoxesLeaveRoomForAMessage()
{
    // The boxes take sensible lengths; filled to the brim they still leave room for a message.
    Window w;
    QVERIFY(w.showActive());
    // One thousand characters goes past each line box's length limit, so the boxes take less than
    // was typed.
    const QString many(1000, QLatin1Char('n'));
    for (const char* name : {"txtName", "txtFriendName"})
        w.type(name, many);
    w.type("txtEmail", QStringLiteral("ravi@example.com") + many);
    w.type("txtFriendEmail", QStringLiteral("asha@example.org") + many);
    QVERIFY(w.line("txtName")->text().size() < many.size());
    QVERIFY(w.line("txtEmail")->text().size() < many.size());
    // A 2000-character message on top of full boxes must still fit, so their length limits leave
    // that much room in the address.
    w.get<QPlainTextEdit>("txtMessage")->setPlainText(QString(2000, QLatin1Char('m')));
    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(w.boxes.texts(), QStringList());
    QCOMPARE(w.pages.opened.size(), 1);
}

// The three ways text reaches the message box: clipboard paste, key presses, and an input-method
// commit.
enum class Entry { Paste, Type, InputMethod };
Q_DECLARE_METATYPE(Entry)

void TestReferFriend::messageTakesWhatCanBeSent_data()
{
    QTest::addColumn<QString>("held");     // in the box before, the cursor at its end
    QTest::addColumn<Entry>("entry");      // how the text comes in
    QTest::addColumn<QString>("inserted"); // what comes in
    QTest::addColumn<QString>("expected"); // in the box after
    QTest::addColumn<bool>("refused");     // the user is told

    // The most a message can take: the address with every other value empty leaves this room.
    const qsizetype room = app::messageRoom(ReferPage, ProgramSite);
    QVERIFY(room > 6000);
    const QString fill(room, QLatin1Char('m'));
    // A Devanagari letter is three UTF-8 bytes, each sent as a three-character %XX escape, so it
    // costs 9 address characters though it counts as one.
    const QString ra(u'\u0930'); // 9 characters in the address
    const QString megabyte(1 << 20, QLatin1Char('x'));
    // A refused entry leaves the box as it was: expected equals held, and the user is told.
    auto refused = [](const char* name, const QString& held, Entry entry, const QString& inserted) {
        QTest::newRow(name) << held << entry << inserted << held << true;
    };
    auto taken = [](const char* name, const QString& held, Entry entry, const QString& inserted,
                    const QString& expected) {
        QTest::newRow(name) << held << entry << inserted << expected << false;
    };

    taken("paste that fills the room", QString(), Entry::Paste, fill, fill);
    refused("paste one past the room", QString(), Entry::Paste, fill + QLatin1Char('m'));
    // 1 << 20 is 1,048,576 characters, far past the room; the whole paste must be refused rather
    // than cut short.
    refused("paste of 1 MB without line breaks", QString(), Entry::Paste, megabyte);
    refused("paste of 1 MB after some text", QStringLiteral("Hello "), Entry::Paste, megabyte);
    refused("paste of 1 MB of Devanagari", QString(), Entry::Paste, ra.repeated(1 << 20));
    // room / 9 letters cost at most room address characters, for example 667 letters cost 6003
    // when room is 6003; one more letter costs 6012 and is refused.
    taken("Devanagari that fits the address", QString(), Entry::Paste, ra.repeated(room / 9),
          ra.repeated(room / 9));
    refused("Devanagari fewer than the room but longer in the address", QString(), Entry::Paste,
            ra.repeated(room / 9 + 1));
    // Each line break is sent as CR LF, encoded %0D%0A, costing 6 characters, so room / 6 + 1 line
    // breaks exceed the room though far fewer characters are pasted.
    refused("line breaks go as CR LF", QString(), Entry::Paste, QString(room / 6 + 1, QLatin1Char('\n')));
    // The box turns each pasted CR LF into one line break, so room / 6 pairs become room / 6 line
    // breaks that cost exactly 6 each and fit.
    taken("pasted CR LF is one line break", QString(), Entry::Paste,
          QStringLiteral("\r\n").repeated(room / 6), QString(room / 6, QLatin1Char('\n')));
    taken("typed up to the limit", fill.left(room - 1), Entry::Type, QStringLiteral("a"),
          fill.left(room - 1) + QLatin1Char('a'));
    // With room minus 1 held, a takes the last place and b is refused with a message, leaving the
    // a in the box.
    QTest::newRow("typed past the limit") << fill.left(room - 1) << Entry::Type << QStringLiteral("ab")
                                          << fill.left(room - 1) + QLatin1Char('a') << true;
    // A Return costs 6, so at room minus 5 it would reach room plus 1 and is refused even though 5
    // characters of room remain.
    refused("Return typed at the limit", fill.left(room - 5), Entry::Type, QStringLiteral("\n"));
    refused("typed at the limit", fill, Entry::Type, QStringLiteral("z"));
    taken("input method text that fits", QStringLiteral("Hi "), Entry::InputMethod, ra,
          QStringLiteral("Hi ") + ra);
    refused("input method text past the limit", fill.left(room - 1), Entry::InputMethod,
            QStringLiteral("ab"));
}

void TestReferFriend::messageTakesWhatCanBeSent()
{
    QFETCH(QString, held);
    QFETCH(Entry, entry);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    Window w;
    QVERIFY(w.showActive());
    auto* message = w.get<QPlainTextEdit>("txtMessage");
    message->setFocus(Qt::TabFocusReason);
    message->setPlainText(held);
    message->moveCursor(QTextCursor::End);

    switch (entry) {
    case Entry::Paste:
        QApplication::clipboard()->setText(inserted);
        QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::Type:
        for (const QChar ch : inserted) {
            if (ch == u'\n')
                QTest::keyClick(message, Qt::Key_Return);
            else
                QTest::keyClicks(message, QString(ch));
        }
        break;
    case Entry::InputMethod: {
        // A composing event first shows the text as pre-edit; the commit event then inserts it, as
        // an input method does.
        QInputMethodEvent composing(inserted, {});
        QApplication::sendEvent(message, &composing);
        QInputMethodEvent committed(QString(), {});
        committed.setCommitString(inserted);
        QApplication::sendEvent(message, &committed);
        break;
    }
    }

    QCOMPARE(message->toPlainText().size(), expected.size()); // a short failure message first
    QCOMPARE(message->toPlainText(), expected);
    if (refused) {
        // The refusal box may be shown on a later event-loop turn, so the check retries until it
        // appears.
        QTRY_COMPARE(w.boxes.texts(), QStringList{DoesNotFit});
        QCOMPARE(w.boxes.shown.first().icon, Icon::Critical);
        QCOMPARE(w.boxes.shown.first().buttons, Buttons::Ok);
        QCOMPARE(w.boxes.shown.first().parent, w.form.get());
    } else {
        // Lets any queued box appear before asserting that none was shown.
        QCoreApplication::processEvents();
        QCOMPARE(w.boxes.texts(), QStringList());
    }
}

void TestReferFriend::untouchedMessageIsMissing()
{
    Window w;
    w.line("txtName")->setText(QStringLiteral("  Ravi Kumar  "));
    w.line("txtEmail")->setText(QStringLiteral("ravi@example.com"));
    w.line("txtFriendName")->setText(QStringLiteral("Asha & Co"));
    w.line("txtFriendEmail")->setText(QStringLiteral("asha@example.org"));
    // Shown but not activated, so the message box never gains focus and keeps its placeholder,
    // which submit must treat as missing.
    w.form->show();
    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(w.boxes.texts(), QStringList{QStringLiteral("Please Enter Your Message")});
    QVERIFY(w.pages.opened.isEmpty());

    w.get<QPlainTextEdit>("txtMessage")->setPlainText(QStringLiteral("Hello\n"));
    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(w.pages.opened.size(), 1);
    const auto items = queryOf(w.pages.openedStrings().first());
    // Items 0, 2, 3 and 5 are taf1, taf3, taf4 and taf6; the name's outer spaces are trimmed, the
    // message's line break goes as CR LF, and the ampersand survives.
    QCOMPARE(items.value(0).second, QStringLiteral("Ravi Kumar"));
    QCOMPARE(items.value(2).second, QStringLiteral("Hello\r\n"));
    QCOMPARE(items.value(3).second, QStringLiteral("Asha & Co"));
    QCOMPARE(items.value(5).second, ProgramSite + QLatin1Char('/'));
    QCOMPARE(w.pages.opened.first().adjusted(QUrl::RemoveQuery).toString(), ReferPage);

    // The window stays; a second press sends again.
    QVERIFY(w.form->isVisible());
    // Submitting does not close the window or block a repeat: each press opens the page again.
    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(w.pages.opened.size(), 2);
}

void TestReferFriend::typedTextIsKeptAfterAMessage()
{
    Window w;
    QVERIFY(w.showActive());
    w.type("txtEmail", QStringLiteral("ravi@example.com"));
    w.type("txtFriendEmail", QStringLiteral("ravi@example.com"));
    QTest::mouseClick(w.get<QPushButton>("cmdSubmit"), Qt::LeftButton);
    // The duplicate-address refusal must leave every box as it was, typed values and untouched
    // placeholders alike.
    QCOMPARE(w.boxes.texts(), QStringList{QStringLiteral("Please Enter Distinct Email Addresses")});
    QCOMPARE(w.line("txtEmail")->text(), QStringLiteral("ravi@example.com"));
    QCOMPARE(w.line("txtFriendEmail")->text(), QStringLiteral("ravi@example.com"));
    QCOMPARE(w.line("txtName")->text(), QStringLiteral("Your Name"));
}

void TestReferFriend::checkBoxOpensHomePageAndNeverStaysChecked()
{
    Window w;
    QVERIFY(w.showActive());
    auto* check = w.get<QCheckBox>("Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    // The check box acts as a link: clicking opens the home page and leaves it unchecked.
    QVERIFY(!check->isChecked());
    QCOMPARE(w.pages.openedStrings(), QStringList{HomePage});

    check->setFocus(Qt::TabFocusReason);
    // Space toggles a focused check box, so the keyboard path must open the page and clear the
    // check too.
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    QCOMPARE(w.pages.openedStrings(), (QStringList{HomePage, HomePage}));
}

void TestReferFriend::catalogueLinkOpensCatalogue()
{
    Window w;
    QVERIFY(w.showActive());
    auto* link = w.get<QLabel>("lblGoToHome");
    // The label is styled as a link with a pointing hand, and a click or Return while focused
    // opens the catalogue page.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(w.pages.openedStrings(), QStringList{CataloguePage});
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(w.pages.openedStrings(), (QStringList{CataloguePage, CataloguePage}));
}

void TestReferFriend::enterInABoxSendsNothing_data()
{
    QTest::addColumn<QString>("box");
    for (const char* box : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

// The window has no default button: Enter in a box sends nothing, even with every box filled in.
void TestReferFriend::enterInABoxSendsNothing()
{
    QFETCH(QString, box);
    Window w;
    QVERIFY(w.showActive());
    const ReferralValues values = plainValues();
    w.line("txtName")->setText(values.name);
    w.line("txtEmail")->setText(values.email);
    w.line("txtFriendName")->setText(values.friendName);
    w.line("txtFriendEmail")->setText(values.friendEmail);
    w.get<QPlainTextEdit>("txtMessage")->setPlainText(values.message);
    auto* edit = w.line(qPrintable(box));
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    // Both the main Return key and the keypad Enter are tried, as they are distinct keys to Qt.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    // Lets any queued click or box run before asserting nothing was sent.
    QCoreApplication::processEvents();
    QVERIFY(w.pages.opened.isEmpty());
    QVERIFY(w.boxes.shown.isEmpty());
    QVERIFY(w.form->isVisible());
}

void TestReferFriend::closingEmitsUnloadedOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus"); // the control that has the keyboard
    QTest::newRow("Exit button") << QStringLiteral("Exit") << QStringLiteral("cmdClose");
    QTest::newRow("close box") << QStringLiteral("close") << QStringLiteral("txtName");
    QTest::newRow("Escape in a box") << QStringLiteral("Escape") << QStringLiteral("txtEmail");
    QTest::newRow("Escape in the message") << QStringLiteral("Escape") << QStringLiteral("txtMessage");
    QTest::newRow("Escape on a button") << QStringLiteral("Escape") << QStringLiteral("cmdSubmit");
}

void TestReferFriend::closingEmitsUnloadedOnce()
{
    QFETCH(QString, how);
    QFETCH(QString, focus);

    Window w;
    // The spy is created before the window is shown so no emission is missed.
    QSignalSpy unloaded(w.form.get(), &gui::frmReferFriend::unloaded);
    QVERIFY(w.showActive());
    auto* focused = w.get<QWidget>(qPrintable(focus));
    // Escape must close the window from line boxes, the message box and buttons alike, wherever
    // focus is.
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    if (how == QLatin1String("Exit"))
        QTest::mouseClick(w.get<QPushButton>("cmdClose"), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        w.form->close();
    else
        QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!w.form->isVisible());
    // Showing and closing again must not emit unloaded a second time, so it fires at most once in
    // the form's life.
    w.form->show();
    w.form->close();
    QCOMPARE(unloaded.size(), 1);
}

QTEST_MAIN(TestReferFriend)
#include "tst_referfriend.moc"
