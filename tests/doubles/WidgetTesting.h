#pragma once

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>

// A named child; a missing one ends the test run with its name, since every check after it
// would be meaningless.
template <typename T>
T* must(const QObject& root, const char* name)
{
    T* found = root.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Shows a window and waits until it has the keyboard (focus and access keys need it).
inline bool showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Triggers a menu command by its name; an empty answer means it ran.
inline QString triggerAction(const QWidget& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    if (!action)
        return QStringLiteral("no action named %1").arg(QLatin1String(name));
    if (!action->isEnabled())
        return QStringLiteral("action %1 is disabled").arg(QLatin1String(name));
    action->trigger();
    return QString();
}

#define TRIGGER(window, name)                                                                                \
    do {                                                                                                     \
        const QString failure = triggerAction(window, name);                                                 \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                                    \
    } while (false)
