#include "platform/WebPages.h"

#include <QDesktopServices>

namespace platform {

bool WebPages::isOpenable(const QUrl& address)
{
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebPages::open(const QUrl& address)
{
    if (!isOpenable(address))
        return false;
    openInBrowser(address);
    return true;
}

void DesktopWebPages::openInBrowser(const QUrl& address) { QDesktopServices::openUrl(address); }

} // namespace platform
