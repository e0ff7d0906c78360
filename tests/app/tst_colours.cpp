// Every window keeps readable text on a dark desktop theme: the windows fix their backgrounds,
// so their texts must not take the desktop's (light) text colours. Each window is rendered as the
// user sees it and every text is measured against the background around it.
#include "app/frmReferFriend.h"
#include "platform/MessageBoxes.h"
#include "ui/Look.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"

#include "FakeMessageBoxes.h"
#include "FakeRandomDraw.h"
#include "FakeWebPages.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace {

// The colours a dark desktop theme hands to every program (Breeze Dark's).
QPalette darkDesktop()
{
    // The same colours go into the active, inactive and disabled groups, so neither an inactive
    // window nor a disabled control falls back to the default palette's colours.
    QPalette dark;
    // Window and button backgrounds share one grey, entry fields take a darker one, and every text
    // role below gets the same near-white.
    const QColor window(49, 54, 59), view(35, 38, 41), text(239, 240, 241);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::Base, view);
        dark.setColor(group, QPalette::AlternateBase, view);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            dark.setColor(group, role, text);
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        dark.setColor(group, QPalette::Link, QColor(41, 128, 185));
    }
    return dark;
}

// Relative luminance, from 0 for black to 1 for white. Each 8-bit channel is linearised, with a
// short straight segment near black and a 2.4 power curve above it. The three channels are then
// weighted, green most. Pure white gives 0.2126 + 0.7152 + 0.0722 = 1.
double luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The lighter luminance over the darker, each plus 0.05. It runs from 1 for one colour against
// itself to 21 for black on white (1.05 / 0.05).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in an area of a rendered window: the background is the colour most of
// the area has, the text the colour that stands out most from it.
double textContrast(const QImage& area)
{
    // Each colour is counted with its alpha forced to opaque, so one colour grabbed with different
    // alpha values counts once.
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y) | 0xff000000];
    // The most frequent colour becomes the background; on a tie, the one met first in the hash's
    // order wins. An empty area leaves the background at 0 and the result at 1.0, which is below
    // 4.5.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    double best = 1.0;
    // Every colour present is compared with the background and the largest ratio kept.
    // Anti-aliased edge pixels, which lie between letter and background, therefore never lower the
    // result.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

// Where a control draws its text, inside its frame and away from borders and pictures.
QRect textArea(QWidget* w)
{
    // Widgets of any other kind are measured over their whole rectangle, narrowed only by the
    // inset at the end.
    QRect area = w->rect();
    // For a combo box, only the field that shows the current entry counts, without the arrow
    // button.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        area =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // Title, alignment and sub-control are filled in so that the style computes where the
        // title is drawn rather than the frame around the box.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        area = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // The contents element leaves out the tick box itself, whose own colours would otherwise
        // be measured.
        QStyleOptionButton option;
        option.initFrom(check);
        area = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    } else if (auto* edit = qobject_cast<QAbstractScrollArea*>(w)) {
        // Text edits and plain text edits are both scroll areas; their text is drawn in the
        // viewport, whose geometry is in the edit's own coordinates like the other areas here.
        area = edit->viewport()->geometry();
        area.setSize(area.size().boundedTo(QSize(260, 40))); // the first lines, text only
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        area = label->contentsRect();
    }
    // Buttons and line edits lose 4 pixels on each side to keep their bevel or frame out of the
    // measurement; everything else loses 1. A 100x30 button is measured over 92x22.
    const int inset = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ? 4 : 1;
    return area.adjusted(inset, inset, -inset, -inset);
}

// An empty result makes checkWindow skip the control. A label that shows a picture counts as
// having no text.
QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    return {};
}

// Whether the user sees w in window, rather than a control stacked over it.
bool seen(QWidget* window, QWidget* w)
{
    // A hidden widget is never seen, however its geometry lies.
    if (!w->isVisible())
        return false;
    // Only the centre point is probed. The widget counts as seen when the topmost child there is
    // the widget itself or one of its descendants, such as a combo box's inner line edit.
    QWidget* top = window->childAt(w->mapTo(window, w->rect().center()));
    return top && (top == w || w->isAncestorOf(top));
}

// Every text the user sees in window, with its contrast; below 4.5 fails unless the layout
// itself fixes both colours of that control (named in exempt).
void checkWindow(QWidget* window, const QString& what, const QStringList& exempt = {})
{
    // One grab serves every control, so all of them are measured as they are drawn together in the
    // window.
    const QImage shot = window->grab().toImage();
    // The grab is in device pixels, so each logical area is scaled before it is cut out. At a
    // ratio of 2, a 50x20 area becomes 100x40 pixels.
    const qreal ratio = shot.devicePixelRatio();
    int measured = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (textOf(w).trimmed().isEmpty() || !seen(window, w) || exempt.contains(w->objectName()))
            continue;
        // textArea is in the control's own coordinates: its top left is mapped into the window and
        // its size is kept.
        const QRect area(w->mapTo(window, textArea(w).topLeft()), textArea(w).size());
        const double measuredContrast =
            textContrast(shot.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect()));
        ++measured;
        QVERIFY2(measuredContrast >= 4.5, qPrintable(QStringLiteral("%1: %2 \"%3\" has a contrast of %4:1")
                                                         .arg(what, w->objectName(), textOf(w).left(40))
                                                         .arg(measuredContrast, 0, 'f', 2)));
    }
    // Menu bar entries are actions, not child widgets with text, so the loop above misses them.
    // Each visible entry's geometry, less 2 pixels all round, is measured the same way.
    if (auto* bar = window->findChild<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible())
                continue;
            const QRect area = bar->actionGeometry(action).adjusted(2, 2, -2, -2);
            const QRect inWindow(bar->mapTo(window, area.topLeft()), area.size());
            const double c =
                textContrast(shot.copy(QRectF(inWindow.topLeft() * ratio, inWindow.size() * ratio).toRect()));
            ++measured;
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1: menu %2 has a contrast of %3:1")
                                              .arg(what, action->text())
                                              .arg(c, 0, 'f', 2)));
        }
    }
    // A window whose controls were nearly all hidden, textless or exempt would otherwise pass
    // without measuring anything.
    QVERIFY2(measured >= 2, qPrintable(what + QStringLiteral(": hardly any text was measured")));
}

// Every control that takes the keyboard in window shows where the focus is: the pixels that change
// when it takes the focus must include, at 3:1 or more against what was there before, at least a
// line one pixel wide all round the control.
void checkFocusIndicators(QWidget* window, const QString& what)
{
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only controls reachable by Tab are checked; controls that take no focus, or take it by
        // click alone, are skipped along with disabled and covered ones.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !seen(window, w))
            continue;
        // The control's whole rectangle in window coordinates, so that a focus frame drawn at its
        // very edge falls inside the grabs.
        const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
        // The focus is cleared first so the "before" picture shows the unfocused look, even for
        // the control that held the focus.
        w->clearFocus();
        const QImage before = window->grab(area).toImage();
        w->setFocus(Qt::TabFocusReason);
        // qWaitFor processes events until the focus arrives or its default time runs out; then the
        // data row fails naming the control.
        if (!QTest::qWaitFor([w] { return w->hasFocus(); }))
            QFAIL(qPrintable(what + QStringLiteral(": ") + w->objectName() +
                             QStringLiteral(" takes no focus")));
        const QImage after = window->grab(area).toImage();
        // Strong changes are counted anywhere in the area, not only at its edge, so any change of
        // that many pixels at 3:1 passes.
        int strong = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (contrast(before.pixel(x, y), after.pixel(x, y)) >= 3.0)
                    ++strong;
        // A one-pixel line round a w by h area covers about 2(w+h) pixels. For an 80x24 button
        // that is 208 changed pixels.
        const int ring = 2 * (before.width() + before.height());
        ++checked;
        QVERIFY2(strong >= ring,
                 qPrintable(QStringLiteral("%1: the focus on %2 changes %3 pixels at 3:1, a ring is %4")
                                .arg(what, w->objectName())
                                .arg(strong)
                                .arg(ring)));
    }
    // Guards against a window that passes because almost no control could be focused and checked.
    QVERIFY2(checked >= 2, qPrintable(what + QStringLiteral(": hardly any control was focused")));
}

} // namespace

class TestColours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowOnEveryPanel_data();
    void mainWindowOnEveryPanel();
    void aboutWindow();
    void referFriendWindow();
    void messageBox();
    void focusIsSeen_data();
    void focusIsSeen();
};

void TestColours::initTestCase()
{
    QApplication::setCursorFlashTime(0); // a steady caret: the pictures compared must not blink
    // What the desktop hands over at start-up, before the program sets itself up.
    QApplication::setPalette(darkDesktop());
    // Runs after the palette is set, as the program starts after the desktop has handed over its
    // colours.
    gui::initialise();
}

void TestColours::mainWindowOnEveryPanel_data()
{
    QTest::addColumn<int>("mode"); // -1: the name panel; 0..2: the report of that search mode
    // With report set, Result is clicked after Proceed, so the check runs on the report rather
    // than the subject list.
    QTest::addColumn<bool>("report");
    // The name panel clicks nothing, while the subject panel sets mode 1 and clicks Proceed only.
    QTest::newRow("name panel") << -1 << false;
    QTest::newRow("subject panel") << 1 << false;
    QTest::newRow("report by bead type") << 0 << true;
    QTest::newRow("report by body part") << 1 << true;
    QTest::newRow("report by ailment") << 2 << true;
}

void TestColours::mainWindowOnEveryPanel()
{
    QFETCH(int, mode);
    QFETCH(bool, report);
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    gui::frmMain window(boxes, pages);
    QVERIFY(showActive(&window));
    // A name is filled in first so that Proceed has a name to accept.
    window.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ravi"));
    if (mode >= 0) {
        window.findChild<QComboBox*>(QStringLiteral("cboOptions"))->setCurrentIndex(mode);
        window.findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();
    }
    if (report)
        window.findChild<QPushButton*>(QStringLiteral("cmdResult"))->click();
    // The data tag names the panel in every failure message of this row.
    checkWindow(&window, QString::fromLatin1(QTest::currentDataTag()));
}

void TestColours::aboutWindow()
{
    FakeWebPages pages;
    gui::frmAbout about(pages);
    QVERIFY(showActive(&about));
    // The paragraph in orange and the offer in green on peach are the layout's own colours.
    checkWindow(&about, QStringLiteral("About"), {QStringLiteral("Label1"), QStringLiteral("Label3")});
}

void TestColours::referFriendWindow()
{
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    FakeRandomDraw random;
    gui::frmReferFriend window(boxes, pages, random);
    QVERIFY(showActive(&window));
    checkWindow(&window, QStringLiteral("refer a friend"));
}

void TestColours::messageBox()
{
    // The real message boxes are used, so the box measured is Qt's own one drawn with the dark
    // palette.
    platform::QtMessageBoxes boxes;
    bool checked = false;
    // show blocks in the box's own event loop. The check is therefore queued beforehand and runs
    // inside that loop, and closing the box lets show return.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // If no box is modal yet, checked stays false and the test fails at the end.
        if (!box)
            return;
        if (QTest::qWaitForWindowExposed(box)) {
            checkWindow(box, QStringLiteral("message box"));
            checked = true;
        }
        box->close();
    });
    boxes.show(nullptr, platform::MessageBoxes::Icon::Critical,
               QStringLiteral("First Name Can Accept Text Only"), platform::MessageBoxes::Buttons::Ok);
    QVERIFY(checked);
}

void TestColours::focusIsSeen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("panel"); // main window: 0 name, 1 subject list, 2 report
    // Each window is checked under both the style's standard light palette and the dark desktop
    // one.
    QTest::addColumn<bool>("dark");
    // Two themes times five windows and panels gives ten rows.
    for (bool dark : {false, true}) {
        const char* theme = dark ? "dark" : "light";
        for (int panel = 0; panel < 3; ++panel)
            QTest::addRow("main window, panel %d, %s", panel, theme)
                << QStringLiteral("main") << panel << dark;
        QTest::addRow("About, %s", theme) << QStringLiteral("about") << 0 << dark;
        QTest::addRow("refer a friend, %s", theme) << QStringLiteral("refer") << 0 << dark;
    }
}

void TestColours::focusIsSeen()
{
    QFETCH(QString, window);
    QFETCH(int, panel);
    QFETCH(bool, dark);
    // Each row sets its own palette and runs initialise again, so the window is built under that
    // theme.
    QApplication::setPalette(dark ? darkDesktop() : QApplication::style()->standardPalette());
    gui::initialise();
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    FakeRandomDraw random;
    const QString what = QString::fromLatin1(QTest::currentDataTag());
    if (window == QLatin1String("main")) {
        gui::frmMain main(boxes, pages);
        QVERIFY(showActive(&main));
        main.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ravi"));
        // Panels 1 and 2 both go through the subject list of mode 1; panel 2 then opens the
        // report.
        if (panel >= 1) {
            main.findChild<QComboBox*>(QStringLiteral("cboOptions"))->setCurrentIndex(1);
            main.findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();
        }
        if (panel >= 2)
            main.findChild<QPushButton*>(QStringLiteral("cmdResult"))->click();
        checkFocusIndicators(&main, what);
    } else if (window == QLatin1String("about")) {
        gui::frmAbout about(pages);
        QVERIFY(showActive(&about));
        checkFocusIndicators(&about, what);
    } else {
        gui::frmReferFriend refer(boxes, pages, random);
        QVERIFY(showActive(&refer));
        checkFocusIndicators(&refer, what);
    }
    // Restores the dark palette set in initTestCase, so later test functions start from it
    // whichever row ran last.
    QApplication::setPalette(darkDesktop());
    gui::initialise();
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
