/*
 * Checks the main window and the about window against a fixed design: each named control's parent
 * and rectangle, the window's fixed size and centring, which stacked panel shows, fonts, colours,
 * link cursors, and the names a screen reader gets. The place tests are data-driven: each row's
 * tag is a control's object name, and the rows carry the expected parent name and rectangle. Every
 * test builds its own MainWindowFixture or frmAbout, so no state passes between tests. The one
 * ordering need is that gui::initialise runs in initTestCase, which QtTest calls before any other
 * slot.
 */
#include "MainWindowTesting.h"
#include "WineTesting.h"

#include "ui/Look.h"
#include "ui/frmAbout.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// The places, fonts and colours of the layout, and what a screen reader announces.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before any test slot, so every fixture below is created after
    // gui::initialise.
    void initTestCase();
    void mainWindowControlsStandWhereTheLayoutPutsThem_data();
    void mainWindowControlsStandWhereTheLayoutPutsThem();
    void aboutWindowControlsStandWhereTheLayoutPutsThem_data();
    void aboutWindowControlsStandWhereTheLayoutPutsThem();
    void windowsHaveAFixedSize();
    void stackedControlsCoverTheSamePlace();
    void adviceTextsAreParagraphs();
    void textFitsItsBox();
    void fontsAndColours();
    void onlyLinksShowAPointingHand();
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
};

namespace {

// The row tag is the control's object name, and the place tests pass it to must to find the
// control. Values fill the columns in the order they were added, so callers must declare "parent"
// (QString) before "place" (QRect).
void addPlace(const char* name, const char* parent, QRect place)
{
    QTest::newRow(name) << QString::fromLatin1(parent) << place;
}

// Returns an empty string when Qt gives no accessible interface, so the sweep in
// everyControlHasAnAccessibleName fails such a control just as it fails an unnamed one.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The names of the visible labels that label control for assistive technology.
QStringList labelledBy(QObject* object)
{
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    // Each relation is a pair of the related interface and the relation flags; only the label
    // side's Name is kept, in the order Qt reports them.
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

} // namespace

void TestLayout::initTestCase() { gui::initialise(); }

// Left, top, width and height in pixels at 96 dpi (twips / 15), within the container.
void TestLayout::mainWindowControlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    // Label14 at left 99 is 1485 twips. The panels start at y 32 and are 289 high, so fraFullBrand
    // starts directly beneath them at 32 + 289 = 321.
    addPlace("Label14", "centralwidget", {99, 2, 354, 29});
    addPlace("panels", "centralwidget", {0, 32, 553, 289});
    // All three panels fill the whole of "panels", so they overlap exactly, and only the stacked
    // widget decides which one shows.
    addPlace("fraMain", "panels", {0, 0, 553, 289});
    addPlace("fraIntermediate", "panels", {0, 0, 553, 289});
    addPlace("fraResult", "panels", {0, 0, 553, 289});
    addPlace("fraFullBrand", "centralwidget", {0, 321, 553, 57});
    addPlace("lblLabel_1", "fraMain", {12, 16, 289, 117});
    addPlace("lblLabel_2", "fraMain", {12, 136, 289, 137});
    addPlace("Picture1", "fraMain", {372, 16, 102, 102});
    addPlace("Label1_0", "fraMain", {319, 128, 208, 13});
    addPlace("fraName_0", "fraMain", {307, 144, 233, 47});
    addPlace("txtName", "fraName_0", {6, 16, 220, 23});
    addPlace("Frame1", "fraMain", {307, 191, 233, 47});
    addPlace("cboOptions", "Frame1", {6, 16, 220, 24});
    addPlace("cmdProceed", "fraMain", {307, 248, 233, 25});
    addPlace("lblLabel_0", "fraIntermediate", {12, 32, 425, 113});
    addPlace("Image1", "fraIntermediate", {442, 37, 102, 102});
    addPlace("Label1_1", "fraIntermediate", {12, 168, 180, 13});
    // The two subject lists share one rectangle; stackedControlsCoverTheSamePlace checks that only
    // one is visible.
    addPlace("cboSubjects_0", "fraIntermediate", {12, 190, 289, 24});
    addPlace("cboSubjects_1", "fraIntermediate", {12, 190, 289, 24});
    addPlace("cmdBack_1", "fraIntermediate", {8, 253, 65, 25});
    addPlace("cmdResult", "fraIntermediate", {307, 253, 233, 25});
    addPlace("RTB", "fraResult", {7, 21, 540, 225});
    addPlace("cmdBack_0", "fraResult", {307, 253, 240, 25});
    addPlace("lblCobrand", "fraFullBrand", {8, 11, 533, 40});
    addPlace("lblFullBrand", "fraFullBrand", {8, 11, 533, 40});
}

void TestLayout::mainWindowControlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    MainWindowFixture f;
    auto* control = must<QWidget>(f.window, QTest::currentDataTag());
    // The parent is checked first because geometry() is relative to the parent, so a matching
    // rectangle under the wrong container would mean a different place on screen.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
}

void TestLayout::aboutWindowControlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    addPlace("picIcon", "frmAbout", {6, 8, 32, 32});
    addPlace("Label1", "frmAbout", {50, 26, 319, 81});
    addPlace("Label3", "frmAbout", {6, 136, 363, 41});
    // A negative left edge and a width of 484 let the rule run past both sides of the window. This
    // is the one about-window child that the accessible-name sweep skips.
    addPlace("Line2", "frmAbout", {-4, 201, 484, 2});
    addPlace("cmdOK", "frmAbout", {285, 208, 84, 23});
}

void TestLayout::aboutWindowControlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    FakeWebPages pages;
    // The window is never shown here; the rectangles are compared as the constructor sets them.
    gui::frmAbout about(pages);
    auto* control = must<QWidget>(about, QTest::currentDataTag());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
}

void TestLayout::windowsHaveAFixedSize()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QCOMPARE(f.window.centralWidget()->size(), QSize(553, 379));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    QCOMPARE(f.window.windowTitle(), QStringLiteral("CV Tamberlo v1.0"));
    QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.window.windowIcon().isNull());
    // QSKIP ends the test there, and the checks above it have already passed or failed.
    if (runningUnderWine())
        QSKIP("Wine places and frames windows by its own rules; the rest was checked above");
    // Centred on the screen.
    const QPoint offCentre = f.window.geometry().center() - f.window.screen()->availableGeometry().center();
    // Rounding when halving odd sizes can move the centre by a pixel on each axis. An offset of
    // (1, -1) has a Manhattan length of 2 and passes, while (2, 1) gives 3 and fails with "2,1" as
    // the message.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestLayout::stackedControlsCoverTheSamePlace()
{
    MainWindowFixture f;
    // The window must be shown, because isVisible is false for every widget of a window that has
    // never been shown.
    f.window.show();
    auto* panels = must<QStackedWidget>(f.window, "panels");
    const char* names[] = {"fraMain", "fraIntermediate", "fraResult"};
    // Each step changes the front panel, and the loop ends with fraMain in front again.
    for (const char* panel : {"fraIntermediate", "fraResult", "fraMain"}) {
        auto* front = must<QWidget>(f.window, panel);
        panels->setCurrentWidget(front);
        QCOMPARE(panelInFront(f.window), front->objectName());
        // The covered panels are hidden, so that no screen reader finds them showing.
        for (const char* name : names)
            QCOMPARE(must<QWidget>(f.window, name)->isVisible(), front->objectName() == QLatin1String(name));
        // With autoFillBackground the front panel paints its own Window colour, so the panels
        // beneath it cannot show through.
        QVERIFY(front->autoFillBackground());
    }
    // The two subject lists share one place; the one not in use is hidden.
    panels->setCurrentWidget(must<QWidget>(f.window, "fraIntermediate"));
    // Comparing one list's visibility with the other's negation requires exactly one of them to be
    // visible.
    QCOMPARE(must<QWidget>(f.window, "cboSubjects_0")->isVisible(),
             !must<QWidget>(f.window, "cboSubjects_1")->isVisible());
    QCOMPARE(inFrontAt(must<QWidget>(f.window, "fraIntermediate"), must<QWidget>(f.window, "cboSubjects_0")),
             subjectsInFront(f.window));
}

// Screen readers read a panel's loose labels each time the focus enters it, before they say where
// the focus is; the long advice texts are paragraphs, found by reading, not read on entering.
void TestLayout::adviceTextsAreParagraphs()
{
    MainWindowFixture f;
    for (const char* name : {"lblLabel_0", "lblLabel_1", "lblLabel_2"}) {
        auto* advice = must<QLabel>(f.window, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(advice);
        QCOMPARE(accessible->role(), QAccessible::Paragraph);
        // The name must be the label's full text; the emptiness check below keeps this from
        // passing when both are empty.
        QCOMPARE(accessible->text(QAccessible::Name), advice->text());
        QVERIFY(!advice->text().isEmpty());
    }
}

void TestLayout::textFitsItsBox()
{
    if (runningUnderWine())
        QSKIP("Wine has no Verdana, the font these boxes are measured for");
    MainWindowFixture f;
    f.window.show();
    // The advice lists show all six lines, long items wrapped, inside their borders.
    for (const char* name :
         {"lblLabel_0", "lblLabel_1", "lblLabel_2", "Label14", "lblCobrand", "lblFullBrand"}) {
        auto* label = must<QLabel>(f.window, name);
        // heightForWidth at the label's current width is the height its wrapped text needs, so the
        // text fits when that is no more than the actual height.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
    for (const char* name : {"Label1_0", "Label1_1"}) {
        auto* label = must<QLabel>(f.window, name);
        // One pixel of height is allowed beyond the box.
        QVERIFY2(label->sizeHint().width() <= label->width() &&
                     label->sizeHint().height() <= label->height() + 1,
                 name);
    }
    for (const char* name : {"cmdProceed", "cmdResult", "cmdBack_0", "cmdBack_1"}) {
        auto* button = must<QPushButton>(f.window, name);
        // The ampersand marks the mnemonic and is not drawn, so "&Back" is measured as "Back". The
        // 8 pixels allow for the button's frame around the caption.
        const QString caption = button->text().remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) + 8 <= button->width(), name);
    }

    FakeWebPages pages;
    gui::frmAbout about(pages);
    about.show();
    for (const char* name : {"Label1", "Label3"}) {
        auto* label = must<QLabel>(about, name);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
    // The labels sized to their text stay inside the window and clear of the next line.
    for (const char* name : {"Label2", "lblHomePage", "lblCobrand"}) {
        auto* label = must<QLabel>(about, name);
        QVERIFY2(QRect(QPoint(0, 0), about.size()).contains(label->geometry()), name);
        // Wrapping labels are measured at their own width; the others use sizeHint, the size of
        // their single line.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(), name);
    }
    // bottom() is y + height - 1, so this allows the home page label to touch Label3 but not
    // overlap it.
    QVERIFY(must<QLabel>(about, "lblHomePage")->geometry().bottom() < must<QLabel>(about, "Label3")->y());
}

void TestLayout::fontsAndColours()
{
    MainWindowFixture f;
    const QStringList families{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    // The family that is actually resolved is checked, and either of the two families is accepted.
    // On failure the message names the family that was found.
    QVERIFY2(families.contains(QFontInfo(f.window.font()).family()),
             qPrintable(QFontInfo(f.window.font()).family()));
    QCOMPARE(f.window.font().pointSizeF(), 8.25);
    for (const char* name : {"cboOptions", "cboSubjects_0", "cboSubjects_1"}) {
        const QFont font = must<QWidget>(f.window, name)->font();
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(!font.bold());
    }
    for (const char* name :
         {"cmdProceed", "cmdResult", "cmdBack_0", "Label1_0", "Label1_1", "fraName_0", "Frame1", "fraResult"})
        QVERIFY2(must<QWidget>(f.window, name)->font().bold(), name);
    for (const char* name : {"cmdBack_1", "txtName", "RTB", "lblLabel_0", "lblLabel_1", "lblLabel_2"}) {
        const QFont font = must<QWidget>(f.window, name)->font();
        QVERIFY2(!font.bold() && font.pointSizeF() == 8.25, name);
    }
    for (const char* name : {"Label14", "lblCobrand", "lblFullBrand"}) {
        const QFont font = must<QWidget>(f.window, name)->font();
        QVERIFY2(font.bold() && font.underline(), name);
    }

    // Captures the fixture by reference and reads the resolved palette, so a colour the widget
    // inherits from its parent counts as well.
    auto colour = [&](const char* name, QPalette::ColorRole role) {
        return must<QWidget>(f.window, name)->palette().color(role);
    };
    const QColor lightOrange(255, 192, 128);
    const QColor peach(255, 224, 192);
    QCOMPARE(f.window.palette().color(QPalette::Window), lightOrange);
    for (const char* name : {"fraMain", "fraIntermediate", "fraResult", "fraName_0", "Frame1"})
        QCOMPARE(colour(name, QPalette::Window), peach);
    for (const char* name : {"fraFullBrand", "lblCobrand", "lblFullBrand"})
        QCOMPARE(colour(name, QPalette::Window), lightOrange);
    for (const char* name : {"cmdProceed", "cmdResult", "cmdBack_0", "cmdBack_1"})
        QCOMPARE(colour(name, QPalette::Button), lightOrange);
    QCOMPARE(colour("txtName", QPalette::Base), QColor(Qt::white));
    QCOMPARE(colour("txtName", QPalette::Text), QColor(Qt::black));
    QCOMPARE(must<QLabel>(f.window, "lblCobrand")->text(),
             QStringLiteral(
                 "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
                 "your site's name &  link here. See \"Help\" for details. Click Here for more info on "
                 "co-branding."));

    FakeWebPages pages;
    gui::frmAbout about(pages);
    QCOMPARE(about.palette().color(QPalette::Window), peach);
    QCOMPARE(about.font().pointSizeF(), 8.25);
    QCOMPARE(must<QWidget>(about, "Label1")->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    QCOMPARE(must<QWidget>(about, "Label3")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(must<QWidget>(about, "lblHomePage")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(must<QWidget>(about, "Label2")->font().pointSizeF(), 12.0);
    QVERIFY(must<QWidget>(about, "Label2")->font().bold());
    QVERIFY(must<QWidget>(about, "lblHomePage")->font().underline());
    QVERIFY(must<QLabel>(about, "Label1")
                ->text()
                .endsWith(QStringLiteral("Its advice is traditional lore and no substitute for a doctor.")));
}

void TestLayout::onlyLinksShowAPointingHand()
{
    MainWindowFixture f;
    FakeWebPages pages;
    gui::frmAbout about(pages);
    const QStringList links{QStringLiteral("Label14"), QStringLiteral("lblCobrand"),
                            QStringLiteral("lblFullBrand"), QStringLiteral("lblHomePage")};
    QList<QLabel*> labels = f.window.findChildren<QLabel*>();
    labels += about.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // The WA_SetCursor attribute tells an explicitly set cursor from an inherited one. Any
        // label outside the list fails if it has a pointing hand, and any label in the list fails
        // if it lacks one.
        const bool hand =
            label->testAttribute(Qt::WA_SetCursor) && label->cursor().shape() == Qt::PointingHandCursor;
        QVERIFY2(hand == links.contains(label->objectName()), qPrintable(label->objectName()));
    }
}

void TestLayout::everyControlHasAnAccessibleName_data()
{
    QTest::addColumn<QString>("name");
    // Labelled rows check the widget's accessibleName property and the label relation. Unlabelled
    // rows check the name that the accessibility interface reports.
    QTest::addColumn<bool>("labelled"); // by a visible label as well, as some platforms announce it
    QTest::newRow("txtName") << QStringLiteral("Name") << true;
    QTest::newRow("cboOptions") << QStringLiteral("Choose By") << true;
    QTest::newRow("cboSubjects_0") << QStringLiteral("Choose one of the following") << true;
    QTest::newRow("cboSubjects_1") << QStringLiteral("Choose one of the following") << true;
    QTest::newRow("RTB") << QStringLiteral("CV Tamberlo Results") << true;
    QTest::newRow("cmdProceed") << QStringLiteral("Get My Tamberlo Reading") << false;
    QTest::newRow("cmdResult") << QStringLiteral("Get Tamberlo Result") << false;
    QTest::newRow("cmdBack_0") << QStringLiteral("Do It Once Again") << false;
    QTest::newRow("cmdBack_1") << QStringLiteral("Back") << false;
}

void TestLayout::everyControlHasAnAccessibleName()
{
    QFETCH(QString, name);
    QFETCH(bool, labelled);
    MainWindowFixture f;
    QWidget* named = must<QWidget>(f.window, QTest::currentDataTag());
    if (labelled) {
        // Some platforms announce a list by its value and find its name through its label.
        QCOMPARE(named->accessibleName(), name);
        // Only for this row is the window moved to its next panel before the label relations are
        // read.
        if (named->objectName() == QLatin1String("cboSubjects_0")) {
            must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
            must<QPushButton>(f.window, "cmdProceed")->click(); // brings the bead types to the front
        }
        QVERIFY2(labelledBy(named).contains(name), qPrintable(labelledBy(named).join(QLatin1Char('|'))));
    } else {
        QCOMPARE(accessibleName(named), name);
    }

    // And nothing a user can reach or see is left without one.
    FakeWebPages pages;
    gui::frmAbout about(pages);
    // Only direct children are collected, from each container listed by name. This keeps the
    // internal parts of composite widgets, which are children of those widgets and not of the
    // panels, out of the sweep.
    QList<QWidget*> controls = f.window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const char* panel :
         {"panels", "fraMain", "fraIntermediate", "fraResult", "fraFullBrand", "fraName_0", "Frame1"})
        controls += must<QWidget>(f.window, panel)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls += about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->objectName() == QLatin1String("Line2"))
            continue; // a rule, not a control
        if (control->objectName() == QLatin1String("panels"))
            continue; // holds the panels, each named; a name of its own would only be more to hear
        // A control with no accessible name fails, and its object name is the message.
        QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
    }
}

// Creates the application, runs every private slot of TestLayout in order, and reports the
// results.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
