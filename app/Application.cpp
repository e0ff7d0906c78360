#include "app/Application.h"

#include "app/Language.h"
#include "app/UpdateReminder.h"
#include "app/frmReferFriend.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomDraw.h"
#include "platform/SettingsStore.h"
#include "platform/WebPages.h"
#include "ui/Look.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTranslator>

namespace app {

namespace {

const QString ApplicationId = QStringLiteral("cv-tamberlo");

} // namespace

Shell::Shell(const Seams& seams, QObject* parent)
    : QObject(parent)
    , m_seams(seams)
{}

Shell::~Shell() = default;

Shell::Start Shell::start(platform::InstanceLock::Result locked)
{
    // Only a lock held by another copy means "already running"; a lock that cannot be made at
    // all must not keep the user from the program.
    if (locked == platform::InstanceLock::Result::HeldByAnother) {
        m_seams.boxes.inform(nullptr, tr("Application is already running"));
        return Start::Refused;
    }

    // The random draws need no seeding: the generator behind the seam is seeded by the system.
    UpdateReminder(m_seams.store, m_seams.clock, m_seams.boxes, m_seams.pages);

    m_main = std::make_unique<gui::frmMain>(m_seams.boxes, m_seams.pages);
    connect(m_main.get(), &gui::frmMain::unloaded, this, &Shell::mainWindowUnloaded,
            Qt::SingleShotConnection);
    m_main->show();
    CoBrand_Randomize();
    return Start::Running;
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
    platform::FileInstanceLock lock(ApplicationId);
    const platform::InstanceLock::Result locked = lock.tryLock();

    const QByteArray windowSystem = windowSystemFor(QProcessEnvironment::systemEnvironment());
    if (!windowSystem.isEmpty())
        qputenv("QT_QPA_PLATFORM", windowSystem);

    QApplication application(argc, argv);
    // The main window closes before the refer-a-friend window shows; the program ends only
    // when that last window closes (EndApplication).
    QApplication::setQuitOnLastWindowClosed(false);
    // The language before anything is shown, the refusal of a second copy included.
    QTranslator translator;
    useLanguage(languageFor(QProcessEnvironment::systemEnvironment()), translator);
    gui::initialise();
    QApplication::setWindowIcon(gui::programIcon());
    // Lets the desktop tie our windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMBERLO_APP_ID));

    platform::QtMessageBoxes boxes;
    platform::DesktopWebPages pages;
    auto store = platform::IniSettingsStore::forApplication(settingsApplicationName(), reminderSection(),
                                                            {reminderKey()});
    platform::SystemClock clock;
    platform::SystemRandomDraw random;

    Shell shell({boxes, pages, store, clock, random});
    if (shell.start(locked) == Shell::Start::Refused)
        return 1;
    QObject::connect(&shell, &Shell::ended, &application, &QCoreApplication::exit, Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace app
