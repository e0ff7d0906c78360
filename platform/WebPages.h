#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Hands web addresses to the desktop, which shows them in the user's browser.
// Returns at once; whether the browser shows the page is not reported.
class WebPages {
public:
    virtual ~WebPages() = default;

    // Opens address when it is a well-formed http or https address with a host; anything else
    // (file:, javascript:, relative or damaged addresses) is dropped, since the desktop would
    // act on any scheme it is handed. Returns whether the desktop took the address.
    bool open(const QUrl& address);

    static bool isOpenable(const QUrl& address);

protected:
    // Hands a checked address to the desktop; false when the desktop could not take it.
    virtual bool openInBrowser(const QUrl& address) = 0;
};

class DesktopWebPages final : public WebPages {
protected:
    bool openInBrowser(const QUrl& address) override;
};

} // namespace platform
