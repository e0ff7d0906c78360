#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QSet>

class QAbstractButton;
class QMenuBar;
class QWidget;

namespace gui {

// Panels stacked in one place, one of them in front. Covered panels are neither hidden nor
// disabled, but only the panel in front takes the keyboard: its controls alone are in the Tab
// chain and answer their access keys (otherwise two panels' buttons could share one key, and a
// covered control could take the focus unseen). A button in front whose access key the menu bar
// also uses wins that key while it is in front; the menu stays reachable by its other keys.
class PanelStack final : public QObject {
    Q_OBJECT

public:
    // panels: in the order their numbers name them; menuBar may be null.
    PanelStack(QList<QWidget*> panels, QMenuBar* menuBar, QObject* parent = nullptr);

    void bringToFront(int panel);
    int front() const { return m_front; }

    // A control of a panel covered by another in the same place (two lists stacked in one
    // place, say): it does not take the keyboard even while its panel is in front.
    void setCovered(QWidget* control, bool covered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateReach();

    QList<QWidget*> m_panels;
    QMenuBar* m_menuBar;
    QHash<QWidget*, Qt::FocusPolicy> m_focusPolicy; // as the form defines it
    QSet<QWidget*> m_covered;
    QHash<QKeySequence, QAbstractButton*> m_keysTakenFromMenu;
    int m_front = 0;
};

} // namespace gui
