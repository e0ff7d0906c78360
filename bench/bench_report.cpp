// Times writing the reports and filling the subject lists, with Qt Test's benchmark loop.
// Run by hand, in a Release build:
//   build/bench/bench_report -median 20        (milliseconds per operation, median of 20 runs)
//   build/bench/bench_report -iterations 2000  (a fixed number of repetitions instead)
// Name slots to run only those, e.g. `build/bench/bench_report skinReport`.

#include "kb/Lookups.h"
#include "report/BeadTypeLookup.h"
#include "report/DocumentReportWriter.h"
#include "ui/SubjectComboBox.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

class BenchReport : public QObject {
    Q_OBJECT

private slots:
    void skinReport_data();
    void skinReport();
    void beadTypeReport();
    void fillSortedList_data();
    void fillSortedList();
    void fillBeadNames();
};

void BenchReport::skinReport_data()
{
    QTest::addColumn<bool>("inView");
    QTest::newRow("plain document") << false;
    // As the window shows it: the view lays the text out when it paints.
    QTest::newRow("in a QTextEdit") << true;
}

// The largest report: "Skin", five sections with their pictures.
void BenchReport::skinReport()
{
    QFETCH(bool, inView);
    QTextDocument plain;
    QTextEdit view;
    view.setReadOnly(true);
    view.setUndoRedoEnabled(false);
    view.resize(540, 225);
    report::DocumentReportWriter writer(inView ? view.document() : &plain);
    const kb::BeadSelection skin{6, 7, 8, 9, 13};
    kb::writeSelectionReport(skin, writer); // the first report decodes the pictures
    QBENCHMARK { kb::writeSelectionReport(skin, writer); }
}

// "Rudraksh Type": one section.
void BenchReport::beadTypeReport()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    gui::SubjectComboBox subjects;
    subjects.addItem(QStringLiteral("Fifteen Mukhi Rudraksha"));
    report::BeadTypeLookup(true, subjects, writer);
    QBENCHMARK { report::BeadTypeLookup(true, subjects, writer); }
}

void BenchReport::fillSortedList_data()
{
    QTest::addColumn<bool>("ailments");
    QTest::addColumn<int>("count");
    QTest::newRow("59 ailments") << true << 59;
    QTest::newRow("41 body parts") << false << 41;
}

void BenchReport::fillSortedList()
{
    QFETCH(bool, ailments);
    QFETCH(int, count);
    const auto lookup = ailments ? kb::AilmentLookup : kb::BodyPartLookup;
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    kb::BeadSelection current;
    gui::SubjectComboBox subjects;
    subjects.setSorted(true);
    lookup(false, subjects, current, writer);
    QBENCHMARK
    {
        subjects.clear();
        lookup(false, subjects, current, writer);
    }
    QCOMPARE(subjects.count(), count); // the figure is for the whole list
}

void BenchReport::fillBeadNames()
{
    QTextDocument doc;
    report::DocumentReportWriter writer(&doc);
    gui::SubjectComboBox beads;
    report::BeadTypeLookup(false, beads, writer);
    QBENCHMARK
    {
        beads.clear();
        report::BeadTypeLookup(false, beads, writer);
    }
    QCOMPARE(beads.count(), 15);
}

int main(int argc, char* argv[])
{
    // Nothing is shown; the view still needs a platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchReport bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_report.moc"
