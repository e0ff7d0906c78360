// Times writing the largest report and filling the subject lists.
// Run: build/bench/bench_report [-iterations N]   (prints microseconds per operation)

#include "kb/Lookups.h"
#include "report/BeadTypeLookup.h"
#include "report/DocumentReportWriter.h"
#include "ui/SubjectComboBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Median and best of many runs, in microseconds.
void measure(const char* what, int iterations, const std::function<void()>& work)
{
    work(); // warm-up: first use decodes the pictures
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(iterations));
    QElapsedTimer timer;
    for (int i = 0; i < iterations; ++i) {
        timer.start();
        work();
        us.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(us.begin(), us.end());
    std::printf("%-48s median %8.1f us   best %8.1f us   (%d runs)\n", what, us[us.size() / 2], us.front(),
                iterations);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int iterations = 2000;
    const QStringList args = app.arguments();
    if (const auto i = args.indexOf(QStringLiteral("-iterations")); i >= 0 && i + 1 < args.size())
        iterations = std::max(1, args.at(i + 1).toInt());

    {
        QTextDocument doc;
        report::DocumentReportWriter writer(&doc);
        measure("\"Skin\" report (5 sections), plain document", iterations, [&] {
            kb::writeSelectionReport({6, 7, 8, 9, 13}, writer);
        });
    }
    {
        // The same inside a read-only view, as the window shows it (layout is done on paint).
        QTextEdit view;
        view.setReadOnly(true);
        view.setUndoRedoEnabled(false);
        view.resize(540, 225);
        report::DocumentReportWriter writer(view.document());
        measure("\"Skin\" report (5 sections), in a QTextEdit", iterations, [&] {
            kb::writeSelectionReport({6, 7, 8, 9, 13}, writer);
        });
    }
    {
        QTextDocument doc;
        report::DocumentReportWriter writer(&doc);
        gui::SubjectComboBox subjects;
        subjects.addItem(QStringLiteral("Fifteen Mukhi Rudraksha"));
        measure("\"Rudraksh Type\" report (1 section)", iterations,
                [&] { report::BeadTypeLookup(true, subjects, writer); });
    }
    {
        QTextDocument doc;
        report::DocumentReportWriter writer(&doc);
        kb::BeadSelection current;
        gui::SubjectComboBox subjects;
        subjects.setSorted(true);
        measure("fill sorted list with 59 ailments", iterations, [&] {
            subjects.clear();
            kb::AilmentLookup(false, subjects, current, writer);
        });
        measure("fill sorted list with 41 body parts", iterations, [&] {
            subjects.clear();
            kb::BodyPartLookup(false, subjects, current, writer);
        });
        gui::SubjectComboBox beads;
        measure("fill list with 15 bead names", iterations, [&] {
            beads.clear();
            report::BeadTypeLookup(false, beads, writer);
        });
    }
    return 0;
}
