/*
 * Checks what the report writer puts into a QTextDocument, block by block: a subject lookup or a
 * bead selection is written through report::DocumentReportWriter, and the document's blocks are
 * turned into Line values by linesOf, then compared with lists built the same way from the kb
 * lookups by adviceLines and sectionLines. Every report is expected to start with the three advice
 * lists, followed by one section per bead. Other tests check that only font weight is ever set,
 * that each section carries its own 100 x 100 picture drawn pixel for pixel at device pixel ratios
 * 1 and 2, how subjects are matched, and that a second report or a second fill replaces or appends
 * as expected. initTestCase builds the bead table once, before the tests and their data functions
 * read it.
 */
#include "kb/BeadTable.h"
#include "kb/Lookups.h"
#include "report/BeadPictures.h"
#include "report/BeadTypeLookup.h"
#include "report/DocumentReportWriter.h"
#include "ui/SubjectComboBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace kb;

namespace {

// A picture placed in the text is one object replacement character in its block's text, so a block
// holding only a picture reads as this one character.
const QString Picture = QString(QChar::ObjectReplacementCharacter);

// One line of the report: its text and whether it is bold. Empty lines are never bold or regular.
struct Line {
    QString text;
    bool bold = false;
    bool operator==(const Line&) const = default;
};

// Joins every fragment of a block, pictures included, into one Line. Picture fragments are left
// out of the weight check. A block with both bold and regular text gets " <mixed weight>" added to
// its text, so a comparison fails visibly instead of hiding the mix. A block with no fragments
// stays empty and not bold, which is what Line{} holds.
QList<Line> linesOf(const QTextDocument& doc)
{
    QList<Line> lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        Line line;
        bool anyBold = false, anyRegular = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            line.text += fragment.text();
            if (fragment.charFormat().isImageFormat())
                continue;
            (fragment.charFormat().fontWeight() == QFont::Bold ? anyBold : anyRegular) = true;
        }
        if (anyBold && anyRegular)
            line.text += QStringLiteral(" <mixed weight>");
        line.bold = anyBold;
        lines.append(line);
    }
    return lines;
}

// The lines a bead section must give, from its leading line breaks to its number.
QList<Line> sectionLines(BeadIndex b)
{
    // Two empty lines open a section. Then come the bold heading and the bead's name, an empty
    // line, the picture line, and the bold "Interpretation" heading with its text. The section has
    // 9 lines before the headed values.
    QList<Line> lines{{}, {},        {QStringLiteral("Rudraksh Name"), true},  {BeadName(b), true},
                      {}, {Picture}, {QStringLiteral("Interpretation"), true}, {Interpretation(b)},
                      {}};
    // The kb lookups return references, so pointers to the strings are kept. Each of the eight
    // headings gives three lines: the bold heading, its regular value and an empty line, which
    // makes 24 lines.
    const std::pair<const char*, const QString*> headed[] = {
        {"Ruling Planet", &RulingPlanet(b)}, {"Ruling Planet Interpretation", &RulingPlanetInterpretation(b)},
        {"Symbol Of", &SymbolOf(b)},         {"Body Parts", &BodyParts(b)},
        {"Ailments", &Ailments(b)},          {"Mantras", &Mantras(b)},
        {"Day To Wear", &DayToWear(b)},      {"Rituals To Wear", &RitualsToWear(b)},
    };
    for (const auto& [heading, value] : headed)
        lines << Line{QLatin1String(heading), true} << Line{*value} << Line{};
    // The section closes on the number with no empty line after it, which brings the section to 9
    // + 24 + 2 = 35 lines.
    lines << Line{QStringLiteral("Number"), true} << Line{Number(b)};
    return lines;
}

// Each list has its bold heading at index 0 and its items at 1 to 5, which is six lines. An empty
// line goes between lists but not before the first, so 3 x 6 + 2 = 20 lines.
QList<Line> adviceLines()
{
    QList<Line> lines;
    for (auto list : {Benefits, Dos, Donts}) {
        if (!lines.isEmpty())
            lines << Line{};
        lines << Line{list(0), true};
        for (int i = 1; i <= 5; ++i)
            lines << Line{list(i)};
    }
    return lines;
}

QStringList imageNames(const QTextDocument& doc)
{
    QStringList names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

// Picture addresses count from 1 while bead indices count from 0, so bead 0 maps to address(1),
// which is stored as "0.jpg".
QString pictureName(BeadIndex b) { return report::ImageList::address(b + 1).toString(); }

} // namespace

class TestReportWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { BuildBeadTable(); }

    void singleBeadReportLines_data();
    void singleBeadReportLines();
    void severalBeadReportLines();
    void onlyBoldIsSwitched();
    void everySectionCarriesItsOwnPicture();
    void picturesAreTheFifteenBeadPictures();
    void picturesStaySharpOnHighDensityScreens_data();
    void picturesStaySharpOnHighDensityScreens();
    void subjectIsTrimmedButCaseCounts_data();
    void subjectIsTrimmedButCaseCounts();
    void aSecondReportReplacesTheFirst();
    void fillingTwiceLeavesThirtyEntries();
    void writingAReportLeavesTheClipboardAlone();
};

void TestReportWriter::singleBeadReportLines_data()
{
    QTest::addColumn<int>("bead");
    for (int b = 0; b < BeadCount; ++b)
        QTest::newRow(qPrintable(BeadName(b))) << b;
}

void TestReportWriter::singleBeadReportLines()
{
    QFETCH(int, bead);
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    gui::SubjectComboBox subjects;
    subjects.addItem(BeadName(bead));
    report::BeadTypeLookup(true, subjects, writer);

    const QList<Line> expected = adviceLines() + sectionLines(bead);
    // 20 advice lines plus 35 section lines make the 55 lines.
    QCOMPARE(expected.size(), 55);
    QCOMPARE(linesOf(doc), expected);
    // Ends on the number itself, with no line break after it.
    QVERIFY(doc.toPlainText().endsWith(QLatin1Char('\n') + Number(bead)));
}

void TestReportWriter::severalBeadReportLines()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    BeadSelection skin{6, 7, 8, 9, 13};
    writeSelectionReport(skin, writer);

    // In a report on several beads, each section is followed by one extra empty line, and the
    // report ends with one more line after that.
    QList<Line> expected = adviceLines();
    for (BeadIndex b : skin)
        expected << sectionLines(b) << Line{};
    // The report's last two line breaks: one empty line, then the empty line being typed into.
    expected << Line{};
    QCOMPARE(linesOf(doc), expected);

    const QString text = doc.toPlainText();
    QVERIFY(text.endsWith(QStringLiteral("NA\n\n")));
    // Three empty lines between a number and the next section's heading.
    QVERIFY(text.contains(QStringLiteral("\n8\n\n\n\nRudraksh Name\nEight Mukhi Rudraksha\n")));
    // The advice lists appear once, however many beads are selected.
    QCOMPARE(text.count(QStringLiteral("Benefits of Rudraksh")), 1);
}

void TestReportWriter::onlyBoldIsSwitched()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    writeSelectionReport({0, 7, 8, 11}, writer);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                continue;
            // Each text fragment's format may hold nothing but the font weight, so any colour,
            // size or family set by the writer would fail this check.
            QCOMPARE(format.properties().keys(), QList<int>{QTextFormat::FontWeight});
        }
    }
}

void TestReportWriter::everySectionCarriesItsOwnPicture()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    const BeadSelection eyes{0, 7, 8, 11};
    writeSelectionReport(eyes, writer);

    QStringList expected;
    for (BeadIndex b : eyes)
        expected << pictureName(b);
    QCOMPARE(imageNames(doc), expected);
    for (BeadIndex b : eyes) {
        const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(pictureName(b))).value<QImage>();
        QCOMPARE(image.size(), QSize(100, 100));
    }

    // Writing another report through the same writer must leave only the new section's picture in
    // the document.
    writeSelectionReport({14}, writer);
    QCOMPARE(imageNames(doc), QStringList{pictureName(14)});
}

void TestReportWriter::picturesAreTheFifteenBeadPictures()
{
    auto& list = report::IMG();
    QSet<qint64> distinct;
    for (int n = 1; n <= report::ImageList::Count; ++n) {
        // Stored under its key, "0.jpg" to "14.jpg".
        QCOMPARE(report::ImageList::address(n).fileName(), QStringLiteral("%1.jpg").arg(n - 1));
        const QImage& picture = list.Picture(n);
        QCOMPARE(picture.size(), QSize(100, 100));
        // Asking again for the same picture must return the very same object, so it is decoded
        // once and then kept.
        QCOMPARE(&list.Picture(n), &picture); // decoded once, kept
        // Fifteen different cache keys show that no two pictures share image data.
        distinct.insert(picture.cacheKey());
    }
    QCOMPARE(distinct.size(), 15);
    // Numbers outside 1 to Count give a null image.
    QVERIFY(list.Picture(0).isNull());
    QVERIFY(list.Picture(16).isNull());
}

void TestReportWriter::picturesStaySharpOnHighDensityScreens_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ordinary screen") << 1.0;
    QTest::newRow("high-density screen") << 2.0;
}

// The picture keeps its 100 x 100 place in the layout; at ratio 2 its 200 x 200 variant is drawn
// pixel for pixel into it instead of the small picture scaled up.
void TestReportWriter::picturesStaySharpOnHighDensityScreens()
{
    QFETCH(qreal, ratio);
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    writeSelectionReport({4}, writer);
    // A fixed text width makes the layout, and so the picture's place, the same on every run.
    doc.setTextWidth(540);

    QTextBlock pictureBlock = doc.begin();
    while (pictureBlock.isValid() && pictureBlock.text() != Picture)
        pictureBlock = pictureBlock.next();
    QVERIFY(pictureBlock.isValid());
    const QRectF place = doc.documentLayout()->blockBoundingRect(pictureBlock);
    // The block must be at least 100 high at either ratio, so the picture keeps its place in
    // logical units.
    QVERIFY(place.height() >= 100);

    const QSizeF size = doc.documentLayout()->documentSize();
    // The canvas has ratio times as many pixels, and its device pixel ratio lets the painter keep
    // drawing in logical coordinates.
    QImage canvas((size * ratio).toSize(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        doc.drawContents(&painter);
    }
    // Bead 4's picture is number 5, since picture numbers are the bead index plus 1.
    const QImage expected = (ratio > 1 ? report::IMG().picture2x(5) : report::IMG().Picture(5))
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), QSize(100, 100) * int(ratio));
    // The picture's logical top-left corner is scaled to device pixels before that area is cut
    // from the canvas.
    const QPoint origin = (place.topLeft() * ratio).toPoint();
    const QImage drawn = canvas.copy(QRect(origin, expected.size())).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), expected.size());
    int different = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            different += drawn.pixel(x, y) != expected.pixel(x, y);
    // A single differing pixel fails the test, so a scaled-up small picture cannot pass at ratio
    // 2.
    QCOMPARE(different, 0);
}

void TestReportWriter::subjectIsTrimmedButCaseCounts_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("bead"); // -1: the advice lists alone
    QTest::newRow("exact") << QStringLiteral("Fifteen Mukhi Rudraksha") << 14;
    QTest::newRow("blanks around") << QStringLiteral("  Ten Mukhi Rudraksha ") << 9;
    // Matching is case sensitive: a lower-case name finds no bead, and only the advice lists are
    // written.
    QTest::newRow("lower case") << QStringLiteral("one mukhi rudraksha") << -1;
    QTest::newRow("unknown") << QStringLiteral("Sixteen Mukhi Rudraksha") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestReportWriter::subjectIsTrimmedButCaseCounts()
{
    QFETCH(QString, subject);
    QFETCH(int, bead);
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    gui::SubjectComboBox subjects;
    subjects.addItem(subject);
    report::BeadTypeLookup(true, subjects, writer);
    // The last advice item's line break leaves an empty line when no section follows.
    QCOMPARE(linesOf(doc), bead < 0 ? adviceLines() << Line{} : adviceLines() + sectionLines(bead));
}

void TestReportWriter::aSecondReportReplacesTheFirst()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    writeSelectionReport({0, 7, 8, 11}, writer);
    gui::SubjectComboBox subjects;
    subjects.addItem(BeadName(5));
    report::BeadTypeLookup(true, subjects, writer);
    // After a second report, neither text nor pictures of the first remain.
    QCOMPARE(linesOf(doc), adviceLines() + sectionLines(5));
    QCOMPARE(imageNames(doc), QStringList{pictureName(5)});
}

void TestReportWriter::fillingTwiceLeavesThirtyEntries()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    gui::SubjectComboBox subjects;
    // Passing false only fills the list and writes nothing into the document.
    report::BeadTypeLookup(false, subjects, writer);
    QCOMPARE(subjects.count(), 15);
    QCOMPARE(subjects.currentIndex(), 0);
    for (int b = 0; b < BeadCount; ++b)
        QCOMPARE(subjects.itemText(b), BeadName(b));
    subjects.setCurrentIndex(7);
    // A second fill appends another 15 names instead of replacing them. The current index goes
    // back to 0, and the repeated list starts at item 15.
    report::BeadTypeLookup(false, subjects, writer);
    QCOMPARE(subjects.count(), 30);
    QCOMPARE(subjects.currentIndex(), 0);
    QCOMPARE(subjects.itemText(15), BeadName(0));
    QVERIFY(doc.isEmpty());
}

void TestReportWriter::writingAReportLeavesTheClipboardAlone()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's own words"));
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    writeSelectionReport({6, 7, 8, 9, 13}, writer);
    // The report must not be written by copying and pasting through the system clipboard.
    QCOMPARE(clipboard->text(), QStringLiteral("the user's own words"));
}

QTEST_MAIN(TestReportWriter)
#include "tst_reportwriter.moc"
