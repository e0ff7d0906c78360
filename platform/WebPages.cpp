#include "platform/WebPages.h"

#include "platform/Logging.h"

#include <QDesktopServices>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Qt's launcher names the whole address when it cannot start the browser, in whatever form it
// likes (decoded, with spaces), and an address's query can carry what the user typed (a referral
// does). While an address is handed over, Qt's messages are dropped; open() says, without the
// query, when the desktop did not take the page.
void dropped(QtMsgType, const QMessageLogContext&, const QString&) {}

// The launcher (xdg-open, $BROWSER) and the browser it starts inherit the program's standard
// output and error, and may print the address they were given. While they are started, both
// point at /dev/null; the started process keeps that, the program gets its own back.
class QuietTerminal {
public:
    QuietTerminal()
    {
#ifdef Q_OS_UNIX
        std::fflush(stdout);
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0)
            return;
        for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
            // A closed descriptor stays closed: the started process inherits nothing there.
            const int saved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
            if (saved >= 0 && ::dup2(null, fd) < 0) {
                ::close(saved);
                ::close(null);
                restore();
                return;
            }
            m_saved[fd - STDOUT_FILENO] = saved;
        }
        ::close(null);
        m_quiet = true;
#else
        m_quiet = true;
#endif
    }

    ~QuietTerminal() { restore(); }

    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    // Whether nothing the started process prints can reach the terminal.
    bool quiet() const { return m_quiet; }

private:
    void restore()
    {
#ifdef Q_OS_UNIX
        for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
            int& saved = m_saved[fd - STDOUT_FILENO];
            if (saved < 0)
                continue;
            while (::dup2(saved, fd) < 0 && errno == EINTR) {
            }
            ::close(saved);
            saved = -1;
        }
#endif
    }

    int m_saved[2] = {-1, -1};
    bool m_quiet = false;
};

} // namespace

bool WebPages::isOpenable(const QUrl& address)
{
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebPages::open(const QUrl& address)
{
    if (!isOpenable(address)) {
        qCWarning(lcWeb, "an address that is not a web page was not opened");
        return false;
    }
    if (!openInBrowser(address)) {
        qCWarning(lcWeb, "the desktop could not open a page on %ls", qUtf16Printable(address.host()));
        return false;
    }
    return true;
}

bool DesktopWebPages::openInBrowser(const QUrl& address)
{
    bool opened = false;
    const QtMessageHandler passedOn = qInstallMessageHandler(dropped);
    {
        // Where the terminal cannot be kept from the launcher, the page is not handed over.
        const QuietTerminal terminal;
        if (terminal.quiet())
            opened = QDesktopServices::openUrl(address);
    }
    qInstallMessageHandler(passedOn);
    return opened;
}

} // namespace platform
