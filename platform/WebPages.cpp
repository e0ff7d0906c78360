#include "platform/WebPages.h"

#include "platform/Logging.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace platform {

namespace {

QtMessageHandler passedOn = nullptr;

// Qt's launcher names the whole address when it cannot start the browser, and an address's query
// can carry what the user typed (a referral does). While an address is handed over, messages are
// passed on with every query cut off.
void withoutQueries(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression query(QStringLiteral("\\?[^\\s'\")]*"));
    QString redacted = message;
    redacted.replace(query, QStringLiteral("?…"));
    passedOn(type, context, redacted);
}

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
    passedOn = qInstallMessageHandler(withoutQueries);
    const bool opened = QDesktopServices::openUrl(address);
    qInstallMessageHandler(passedOn);
    return opened;
}

} // namespace platform
