#pragma once

#include "app/ReferFriend.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace platform {
class MessageBoxes;
class RandomDraw;
class WebPages;
} // namespace platform

namespace Ui {
class frmReferFriend;
}

namespace gui {

// The last window: thanks the user, advertises the maker's programs and lets the user recommend
// this one to a friend. It stays on top of other windows; closing it ends the program (the owner
// connects unloaded() to the end of the program). A dialog shown modeless, so that screen readers
// announce it as one.
class frmReferFriend : public QDialog {
    Q_OBJECT

public:
    frmReferFriend(platform::MessageBoxes& boxes, platform::WebPages& pages, platform::RandomDraw& random,
                   QWidget* parent = nullptr);
    ~frmReferFriend() override;

    // The four support appeals, one of which is shown at random.
    static QStringList appeals();

    // The message box's text as the user sees it, line breaks as CR LF.
    QString messageText() const;

    app::modTellAFriend& tellAFriend() { return m_tellAFriend; }

    // Escape closes the window as its close box does.
    void reject() override;

signals:
    // Emitted once, when the window is closed by its Exit button, its close box or Escape.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdSubmit_Click();
    void Check1_Click(bool checked);
    void lblGoToHome_Click();

    // A box of the form with what the form's table says of it.
    struct Box {
        QWidget* widget;
        const app::ReferralField* field;
    };
    void gotFocus(const Box& box);
    void lostFocus(const Box& box);
    void emptyForTyping();
    bool refuseSpace(QWidget* box);
    void refuseTooLongMessage();
    void fitMessageToScreen();

    std::unique_ptr<Ui::frmReferFriend> ui;
    platform::MessageBoxes& m_boxes;
    platform::WebPages& m_pages;
    app::modTellAFriend m_tellAFriend;
    QList<Box> m_boxesOfTheForm;
    const Box* m_toEmpty = nullptr; // has just taken the focus holding its prompt
    bool m_unloaded = false;
    bool m_messageRefusalPending = false;
};

} // namespace gui
