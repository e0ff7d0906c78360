#pragma once

#include <QString>

namespace platform {
class WebPages;
}

// The maker's web pages. The site addresses are build configuration; the paths are fixed here.
namespace links {

QString programSite();     // the program's own site, no trailing "/"
QString makerSite();       // the maker's main site; its root is the home page
QString helpSite();        // the maker's site of information pages
QString referFriendPage(); // the maker's refer-a-friend page (full address)
QString cataloguePage();   // the maker's catalogue of programs (full address)

// Hands address to the desktop's browser and returns at once.
void OpenWebPage(platform::WebPages& pages, const QString& address);

void OpenOnlineHelp(platform::WebPages& pages);
void OpenHomePage(platform::WebPages& pages);
void OpenDownloadPage(platform::WebPages& pages);
void OpenDonatePage(platform::WebPages& pages);
void OpenCoBrandPage(platform::WebPages& pages);
void OpenFullBrandPage(platform::WebPages& pages);
void openCataloguePage(platform::WebPages& pages);

} // namespace links
