#pragma once

#include "kb/SubjectIndex.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QInputMethodEvent;
class QLabel;
class QPushButton;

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

namespace gui {

class PanelStack;
class SubjectComboBox;

// The main window: the consultation from name to report, the menus and the promotional links.
// It does not delete itself and never quits the application.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The three panels of the consultation, stacked in one place.
    enum class Panel { Name, Subject, Results };

    explicit frmMain(platform::MessageBoxes& boxes, platform::WebPages& pages, QWidget* parent = nullptr);
    ~frmMain() override;

    // The two promotional labels lying on top of each other in the bottom strip.
    enum class Promotion { CoBrand, FullBrand };
    // Brings one of them to the front; only the one in front takes the keyboard.
    void bringPromotionToFront(Promotion promotion);

    // The beads of the last report of the body-part or ailment search; Back empties it.
    const kb::BeadSelection& currentSelection() const { return CurrentSelection; }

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
    // Whether every character of text may stand in a name.
    static bool isNameText(const QString& text);
    // Tells the user a character was refused and gives the name box back the keyboard.
    void refuseName();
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

    // A search mode of cboOptions: the subject list it fills and the lookup that fills it or
    // writes the report.
    struct SearchMode {
        int subjects;
        void (*lookup)(frmMain& window, bool WriteReport);
    };
    const SearchMode& searchMode() const;

    void applyFonts();
    void makeRoomForDevanagari();
    void bringToFront(Panel panel);
    void bringSubjectsToFront(int list);
    // Gives the window the keyboard back after a modal window has closed: without a window
    // manager nobody else does.
    void takeKeyboardBack();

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

    PanelStack* m_panels;
    bool m_centred = false;
    bool m_unloaded = false;
    bool m_refusalPending = false; // a refused paste or drop waits for its message
};

} // namespace gui
