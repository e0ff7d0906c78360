#pragma once

#include "platform/WebPages.h"

#include <QList>
#include <QStringList>

// Records the addresses that would have been handed to the desktop; the desktop can be made to
// refuse them.
class FakeWebPages final : public platform::WebPages {
public:
    QList<QUrl> opened;
    bool refuse = false;

    QStringList openedStrings() const
    {
        QStringList out;
        for (const auto& url : opened)
            out << url.toString(QUrl::FullyEncoded);
        return out;
    }

protected:
    bool openInBrowser(const QUrl& address) override
    {
        opened.append(address);
        return !refuse;
    }
};
