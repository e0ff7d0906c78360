#pragma once

#include "FakeMessageBoxes.h"
#include "FakeWebPages.h"
#include "WidgetTesting.h"
#include "ui/frmMain.h"

#include <QStackedWidget>
#include <QTimer>

#include <functional>

// The real main window over the fakes of the platform.
struct MainWindowFixture {
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    gui::frmMain window{boxes, pages};

    // Shows the window and waits until it has the keyboard and a control of it has the focus.
    bool showActive()
    {
        return ::showActive(&window) && QTest::qWaitFor([this] {
                   return QApplication::focusWidget() && window.isAncestorOf(QApplication::focusWidget());
               });
    }
};

// The direct child of container that is seen at the centre of probe: which of the stacked
// widgets is in front there.
inline QString inFrontAt(const QWidget* container, const QWidget* probe)
{
    const QPoint centre = probe->parentWidget()->mapTo(container, probe->geometry().center());
    QWidget* seen = container->childAt(centre);
    while (seen && seen->parentWidget() != container)
        seen = seen->parentWidget();
    return seen ? seen->objectName() : QString();
}

// The panel of the consultation shown.
inline QString panelInFront(const gui::frmMain& window)
{
    const QWidget* front = must<QStackedWidget>(window, "panels")->currentWidget();
    return front ? front->objectName() : QString();
}

// The subject list shown on the subject panel.
inline QString subjectsInFront(const gui::frmMain& window)
{
    for (const char* name : {"cboSubjects_0", "cboSubjects_1"}) {
        const auto* list = must<QWidget>(window, name);
        if (list->isVisibleTo(list->parentWidget()))
            return list->objectName();
    }
    return QString();
}

inline QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Runs open(), which shows a modal window and waits for it, and hands that window to inModal
// once it is up. Whatever inModal does, the window is closed afterwards so that open() returns.
inline void withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inModal)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries = 0, inModal]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        if (!modal)
            return;
        // The keyboard goes to the active window, once its focus has moved in.
        const bool focused = QTest::qWaitFor([modal] {
            return QApplication::focusWidget() && modal->isAncestorOf(QApplication::focusWidget());
        });
        if (!focused)
            qWarning("the modal window did not take the focus");
        inModal(modal);
        if (modal == QApplication::activeModalWidget() && modal->isVisible())
            modal->close();
    });
    poll->start();
    open();
}
