#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>

class QAbstractButton;
class QMenuBar;
class QStackedWidget;

namespace gui {

// The access keys of panels stacked in a QStackedWidget. Only the panel shown answers its keys
// (the stack hides the others). A button shown whose access key the menu bar also uses wins that
// key while it is shown, where Qt would find the key ambiguous and press neither; the menu stays
// reachable by its other keys.
class PanelStack final : public QObject {
    Q_OBJECT

public:
    // Lives as long as panels, as their child; menuBar may be null.
    PanelStack(QStackedWidget* panels, QMenuBar* menuBar);

    void bringToFront(int panel);
    int front() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateKeys();

    QStackedWidget* m_panels;
    QMenuBar* m_menuBar;
    QHash<QKeySequence, QAbstractButton*> m_keysTakenFromMenu;
};

} // namespace gui
