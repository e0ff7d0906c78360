/*
 * Builds the maker's web addresses from site roots fixed at build time plus paths fixed here, and
 * hands each to platform::WebPages. Every Open function composes its address and goes through
 * OpenWebPage.
 */
#include "ui/WebLinks.h"

#include "platform/WebPages.h"
#include "ui/sites_config.h"

#include <QUrl>

namespace links {

// Each macro must expand to a string literal, as QStringLiteral accepts nothing else.
QString programSite() { return QStringLiteral(TAMBERLO_PROGRAM_SITE); }
QString makerSite() { return QStringLiteral(TAMBERLO_MAKER_SITE); }
QString helpSite() { return QStringLiteral(TAMBERLO_HELP_SITE); }
QString referFriendPage() { return QStringLiteral(TAMBERLO_REFER_FRIEND_PAGE); }
QString cataloguePage() { return QStringLiteral(TAMBERLO_CATALOGUE_PAGE); }

void OpenWebPage(platform::WebPages& pages, const QString& address)
{
    // Strict parsing makes malformed text an invalid QUrl instead of a tolerantly corrected one.
    pages.open(QUrl(address, QUrl::StrictMode));
}

void OpenOnlineHelp(platform::WebPages& pages)
{
    // programSite() has no trailing slash, so each path starts with one.
    OpenWebPage(pages, programSite() + QLatin1String("/cv-free-tamberlo-help.html"));
}

void OpenHomePage(platform::WebPages& pages) { OpenWebPage(pages, makerSite()); }

void OpenDownloadPage(platform::WebPages& pages)
{
    OpenWebPage(pages, programSite() + QLatin1String("/download-cv-free-tamberlo.html"));
}

void OpenDonatePage(platform::WebPages& pages)
{
    OpenWebPage(pages, helpSite() + QLatin1String("/donate.html"));
}

void OpenCoBrandPage(platform::WebPages& pages)
{
    OpenWebPage(pages, helpSite() + QLatin1String("/co-brand.html"));
}

void OpenFullBrandPage(platform::WebPages& pages)
{
    OpenWebPage(pages, helpSite() + QLatin1String("/fully-branded.html"));
}

void openCataloguePage(platform::WebPages& pages) { OpenWebPage(pages, cataloguePage()); }

} // namespace links
