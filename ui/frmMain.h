#pragma once

#include "kb/SubjectIndex.h"

#include <QHash>
#include <QMainWindow>

#include <memory>
#include <optional>

class QAbstractButton;
class QGroupBox;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class LinkLabel;
class ReportView;
class SubjectComboBox;

namespace Ui {
class frmMain;
}
namespace platform {
class MessageBoxes;
class WebPages;
} // namespace platform
namespace report {
class DocumentReportWriter;
}

// The main window: the consultation from name to report, the menus and the promotional links.
// It does not delete itself and never quits the application.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The three panels of the consultation, stacked in one place.
    enum class Panel { Name, Subject, Results };

    explicit frmMain(platform::MessageBoxes& boxes, platform::WebPages& pages, QWidget* parent = nullptr);
    ~frmMain() override;

    // The two promotional labels lying on top of each other; start-up raises one of them.
    QLabel* lblCobrandLabel() const;
    QLabel* lblFullBrandLabel() const;

    // The beads of the last report of the body-part or ailment search; Back empties it.
    const kb::BeadSelection& currentSelection() const { return CurrentSelection; }

    // The character a key press would enter into the name, as its character code (Enter 13,
    // Escape 27, Backspace 8, Ctrl+A..Ctrl+Z 1..26); none for keys that enter no character.
    static std::optional<int> KeyAsciiOf(const QKeyEvent& event);

signals:
    // The window has closed (File > Exit or its close box). Emitted once.
    void unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    static bool isNameCharacter(int KeyAscii);
    void txtName_KeyPress(int& KeyAscii);
    void filterComposedName(QInputMethodEvent& event);
    bool ValidateName();
    void cmdProceed_Click();
    void cmdResult_Click();
    void cmdBack_Click(int Index);
    void RTB_Change();
    void RTB_Click();
    void RTB_MouseDown();
    void RTB_MouseMove();
    void RTB_MouseUp();
    void mnuAbout_Click();

    void applyFonts();
    void bringToFront(Panel panel);
    void bringSubjectsToFront(int list);
    void updateKeyboardReach();
    void setReachable(QWidget* control, bool reachable);
    void updatePromotionReach();

    std::unique_ptr<Ui::frmMain> ui;
    platform::MessageBoxes& m_boxes;
    platform::WebPages& m_pages;
    std::unique_ptr<report::DocumentReportWriter> m_writer;
    kb::BeadSelection CurrentSelection;

    // The control arrays of the form.
    SubjectComboBox* cboSubjects[2];
    QPushButton* cmdBack[2];
    QLabel* lblLabel[3];
    QLabel* Label1[2];
    QGroupBox* fraName[1];

    Panel m_front = Panel::Name;
    int m_frontSubjects = 1;                        // the form stacks the shared list on top
    QHash<QWidget*, Qt::FocusPolicy> m_focusPolicy; // as the form defines it
    bool m_centred = false;
    bool m_unloaded = false;
};
