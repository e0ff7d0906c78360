#include "app/Application.h"

#include "app/Language.h"
#include "app/UpdateReminder.h"
#include "app/frmReferFriend.h"
#include "platform/Clock.h"
#include "platform/Foreground.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomDraw.h"
#include "platform/SettingsStore.h"
#include "platform/StandardError.h"
#include "platform/WebPages.h"
#include "ui/Look.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

const QString ApplicationId = QStringLiteral("cv-tamberlo");

// Qt's messages while it connects to the display, and what the libraries beneath it write to
// standard error, are held back until it has. When it cannot, Qt ends the process with an abort
// (and a core file) and tells the user to reinstall the program, which helps nobody: the program
// says in one line what is wrong and ends with status 1 instead.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct DisplayWatch {
    QtMessageHandler passedOn = nullptr;
    std::vector<HeldMessage> held;
    QByteArray noDisplay; // the line for the user, in the user's language
    platform::HeldStandardError* standardError = nullptr;
};

DisplayWatch* displayWatch = nullptr;

#ifdef Q_OS_WIN
constexpr bool isWindows = true;
#else
constexpr bool isWindows = false;
#endif

void passOn(QtMessageHandler handler, const HeldMessage& message)
{
    const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                     message.function.isNull() ? nullptr : message.function.constData(),
                                     message.category.constData());
    if (handler)
        handler(message.type, context, message.text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(message.type, context, message.text)));
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // On Windows the window system is always there; a missing plugin is a damaged installation.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")) && !isWindows) {
        displayWatch->standardError->say(displayWatch->noDisplay);
        // The application is half made: nothing of it may run any more, so no clean-up either.
        std::_Exit(1);
    }
    displayWatch->held.push_back(
        HeldMessage{type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category ? context.category : "default"), text});
    if (type == QtFatalMsg) {
        displayWatch->standardError->release();
        for (const HeldMessage& message : displayWatch->held)
            passOn(displayWatch->passedOn, message);
    }
}

QByteArray noDisplayLine(Language language)
{
    static const char* const Source = QT_TRANSLATE_NOOP(
        "app::Shell", "cv-tamberlo: no display could be opened (DISPLAY or WAYLAND_DISPLAY)");
    QString line = QString::fromUtf8(Source);
    QTranslator catalogue;
    if (language == Language::Hindi && catalogue.load(QStringLiteral(":/i18n/cv-tamberlo_hi.qm"))) {
        const QString translated = catalogue.translate("app::Shell", Source);
        if (!translated.isEmpty())
            line = translated;
    }
    return line.toLocal8Bit() + '\n';
}

} // namespace

Shell::Shell(const Seams& seams, QObject* parent)
    : QObject(parent)
    , m_seams(seams)
{}

Shell::~Shell() = default;

Shell::Start Shell::start(platform::InstanceLock& lock, platform::InstanceLock::Result locked)
{
    // Only a lock held by another copy means "already running"; a lock that cannot be made at
    // all must not keep the user from the program.
    if (locked == platform::InstanceLock::Result::HeldByAnother) {
        m_seams.boxes.inform(nullptr, tr("Application is already running"));
        // Once the user has read that, the running copy comes forward in this one's place.
        lock.callRunningCopy();
        return Start::Refused;
    }
    // From now on, the reminder's question included.
    if (locked == platform::InstanceLock::Result::Acquired)
        lock.answerCalls(this, [this] { bringToFront(); });

    // The random draws need no seeding: the generator behind the seam is seeded by the system.
    UpdateReminder(m_seams.store, m_seams.clock, m_seams.boxes, m_seams.pages);

    m_main = std::make_unique<gui::frmMain>(m_seams.boxes, m_seams.pages);
    connect(m_main.get(), &gui::frmMain::unloaded, this, &Shell::mainWindowUnloaded,
            Qt::SingleShotConnection);
    m_main->show();
    CoBrand_Randomize();
    return Start::Running;
}

void Shell::bringToFront()
{
    // A question the user is to answer first (the reminder, a message) stands in front of its
    // window; otherwise whichever of the two windows is up.
    QWidget* window = QApplication::activeModalWidget();
    if (!window && m_referFriend && m_referFriend->isVisible())
        window = m_referFriend.get();
    if (!window)
        window = m_main.get();
    platform::bringToForeground(window);
}

void Shell::CoBrand_Randomize()
{
    intCoBrandRandomNumber = static_cast<qint16>(m_seams.random.between(1, 6));
    if (m_main)
        m_main->bringPromotionToFront(intCoBrandRandomNumber % 2 == 0 ? gui::frmMain::Promotion::FullBrand
                                                                      : gui::frmMain::Promotion::CoBrand);
}

void Shell::ShowReferFriendWindow()
{
    if (!m_referFriend) {
        m_referFriend = std::make_unique<gui::frmReferFriend>(m_seams.boxes, m_seams.pages, m_seams.random);
        connect(m_referFriend.get(), &gui::frmReferFriend::unloaded, this, &Shell::EndApplication);
    }
    // The main window has just gone: the keyboard comes here, also where no window manager
    // would hand it over.
    m_referFriend->show();
    m_referFriend->raise();
    m_referFriend->activateWindow();
}

void Shell::mainWindowUnloaded()
{
    ShowReferFriendWindow();
    // The main window is done with; it goes once its own close has finished.
    QMetaObject::invokeMethod(
        this, [this] { m_main.reset(); }, Qt::QueuedConnection);
}

void Shell::EndApplication()
{
    if (m_ended)
        return;
    m_ended = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible())
            window->close();
    }
    emit ended(0);
}

QString settingsApplicationName()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? ApplicationId : name;
}

QByteArray windowSystemFor(const QProcessEnvironment& environment)
{
    const QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty())
        return chosen.toLocal8Bit();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

int run(int argc, char* argv[])
{
    // The lock is tried before Qt starts up, so that a second copy does nothing else at all.
    platform::SystemInstanceLock lock(ApplicationId);
    const platform::InstanceLock::Result locked = lock.tryLock();

#ifndef Q_OS_WIN
    const QByteArray windowSystem = windowSystemFor(QProcessEnvironment::systemEnvironment());
    if (!windowSystem.isEmpty())
        qputenv("QT_QPA_PLATFORM", windowSystem);
#endif

    const Language language = systemLanguage();
    DisplayWatch watch;
    watch.noDisplay = noDisplayLine(language);
    platform::HeldStandardError standardError;
    watch.standardError = &standardError;
    displayWatch = &watch;
    watch.passedOn = qInstallMessageHandler(holdBack);
    QApplication application(argc, argv);
    qInstallMessageHandler(watch.passedOn);
    displayWatch = nullptr;
    standardError.release();
    for (const HeldMessage& message : watch.held)
        passOn(watch.passedOn, message);

    // The main window closes before the refer-a-friend window shows; the program ends only
    // when that last window closes (EndApplication).
    QApplication::setQuitOnLastWindowClosed(false);
    // The language before anything is shown, the refusal of a second copy included.
    QTranslator translator;
    useLanguage(language, translator);
    gui::initialise();
    QApplication::setWindowIcon(gui::programIcon());
    // Lets the desktop tie our windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMBERLO_APP_ID));

    platform::QtMessageBoxes boxes;
    platform::DesktopWebPages pages;
    auto store = platform::SystemSettingsStore::forApplication(settingsApplicationName(), reminderSection(),
                                                               {reminderKey()});
    platform::SystemClock clock;
    platform::SystemRandomDraw random;

    Shell shell({boxes, pages, store, clock, random});
    if (shell.start(lock, locked) == Shell::Start::Refused)
        return 1;
    QObject::connect(&shell, &Shell::ended, &application, &QCoreApplication::exit, Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace app
