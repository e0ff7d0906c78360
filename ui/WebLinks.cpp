#include "ui/WebLinks.h"

#include "platform/WebPages.h"
#include "ui/sites_config.h"

#include <QUrl>

namespace links {

QString ProgramSite() { return QStringLiteral(TAMBERLO_PROGRAM_SITE); }
QString MakerSite() { return QStringLiteral(TAMBERLO_MAKER_SITE); }
QString HelpSite() { return QStringLiteral(TAMBERLO_HELP_SITE); }
QString ReferFriendPage() { return QStringLiteral(TAMBERLO_REFER_FRIEND_PAGE); }
QString CataloguePage() { return QStringLiteral(TAMBERLO_CATALOGUE_PAGE); }

void OpenWebPage(platform::WebPages& pages, const QString& address)
{
    pages.open(QUrl(address, QUrl::StrictMode));
}

void OpenOnlineHelp(platform::WebPages& pages)
{
    OpenWebPage(pages, ProgramSite() + QLatin1String("/cv-free-tamberlo-help.html"));
}

void OpenHomePage(platform::WebPages& pages) { OpenWebPage(pages, MakerSite()); }

void OpenDownloadPage(platform::WebPages& pages)
{
    OpenWebPage(pages, ProgramSite() + QLatin1String("/download-cv-free-tamberlo.html"));
}

void OpenDonatePage(platform::WebPages& pages)
{
    OpenWebPage(pages, HelpSite() + QLatin1String("/donate.html"));
}

void OpenCoBrandPage(platform::WebPages& pages)
{
    OpenWebPage(pages, HelpSite() + QLatin1String("/co-brand.html"));
}

void OpenFullBrandPage(platform::WebPages& pages)
{
    OpenWebPage(pages, HelpSite() + QLatin1String("/fully-branded.html"));
}

void OpenCataloguePage(platform::WebPages& pages) { OpenWebPage(pages, CataloguePage()); }

} // namespace links
