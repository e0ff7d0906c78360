// One complete consultation in every search mode, offscreen, for running under valgrind: the
// window is built, a name typed, each mode proceeds to its subjects, a report is written and the
// window is reset; the About window is opened and closed; the main window is closed.
#include "FakeMessageBoxes.h"
#include "FakeWebPages.h"
#include "WidgetTesting.h"
#include "ui/Look.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gui::initialise();

    FakeMessageBoxes boxes;
    FakeWebPages pages;
    {
        gui::frmMain window(boxes, pages);
        window.show();
        QApplication::processEvents();

        auto* name = must<QLineEdit>(window, "txtName");
        auto* options = must<QComboBox>(window, "cboOptions");
        const struct {
            int mode;
            const char* list;
            const char* subject;
        } rounds[] = {{0, "cboSubjects_0", "Eleven Mukhi Rudraksha"},
                      {1, "cboSubjects_1", "Skin"},
                      {2, "cboSubjects_1", "Anxiety"}};
        for (const auto& round : rounds) {
            QTest::keyClicks(name, QStringLiteral("Ravi"));
            QTest::keyClick(name, Qt::Key_5); // refused, answered by the fake
            options->setCurrentIndex(round.mode);
            must<QPushButton>(window, "cmdProceed")->click();
            must<QComboBox>(window, round.list)->setCurrentText(QLatin1String(round.subject));
            must<QPushButton>(window, "cmdResult")->click();
            QApplication::processEvents();
            must<QPushButton>(window, "cmdBack_0")->click();
        }
        must<QPushButton>(window, "cmdProceed")->click(); // empty name: its message

        QTimer::singleShot(0, [] {
            if (QWidget* about = QApplication::activeModalWidget())
                about->close();
        });
        must<QAction>(window, "mnuAbout")->trigger();
        must<QAction>(window, "mnuOnline")->trigger();
        window.close();
        QApplication::processEvents();
    }
    std::printf("consultation done: %d messages, %d pages\n", int(boxes.shown.size()),
                int(pages.opened.size()));
    return boxes.shown.size() == 4 && pages.opened.size() == 1 ? 0 : 1;
}
