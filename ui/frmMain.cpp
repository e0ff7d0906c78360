#include "ui/frmMain.h"

#include "kb/BeadTable.h"
#include "kb/Lookups.h"
#include "kb/TrimSpaces.h"
#include "platform/MessageBoxes.h"
#include "report/BeadTypeLookup.h"
#include "report/ReportWriter.h"
#include "ui/Look.h"
#include "ui/WebLinks.h"
#include "ui/frmAbout.h"
#include "ui_frmMain.h"

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QUrl>

namespace {

// Members of the control arrays.
constexpr int BeadTypeSubjects = 0; // cboSubjects: the "Rudraksh Type" list
constexpr int IndexSubjects = 1;    // cboSubjects: shared by "Body Part" and "Ailment"
constexpr int DoItOnceAgain = 0;    // cmdBack on the results panel
constexpr int BenefitsLabel = 0;    // lblLabel on the subject panel
constexpr int DosLabel = 1;         // lblLabel on the name panel
constexpr int DontsLabel = 2;       // lblLabel on the name panel

// Positions of cboOptions; every other position is "Ailment".
constexpr int RudrakshType = 0;
constexpr int BodyPart = 1;

// The client area of the layout, in pixels at 96 dpi.
constexpr QSize ClientArea(553, 379);

const QString LineBreak = QStringLiteral("\n");

} // namespace

frmMain::frmMain(platform::MessageBoxes& boxes, platform::WebPages& pages, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frmMain>())
    , m_boxes(boxes)
    , m_pages(pages)
{
    // The window's font is set before its controls exist, so that they are made in it rather
    // than all told of a change afterwards. (Designer stores whole points only.)
    QFont windowFont(QStringLiteral("Verdana"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    ui->setupUi(this);
    cboSubjects[0] = ui->cboSubjects_0;
    cboSubjects[1] = ui->cboSubjects_1;
    cmdBack[0] = ui->cmdBack_0;
    cmdBack[1] = ui->cmdBack_1;
    lblLabel[0] = ui->lblLabel_0;
    lblLabel[1] = ui->lblLabel_1;
    lblLabel[2] = ui->lblLabel_2;
    Label1[0] = ui->Label1_0;
    Label1[1] = ui->Label1_1;
    fraName[0] = ui->fraName_0;
    m_writer = std::make_unique<report::DocumentReportWriter>(ui->RTB->document());

    applyFonts();
    setWindowIcon(ui::ProgramIcon());
    ui->Picture1->setPixmap(ui::DecorPicture(QStringLiteral("name-panel.png"), 100, this));
    ui->Label14->setText(
        QStringLiteral("Join the most popular online discussion forum on Rudraksha beads at %1")
            .arg(QUrl(links::MakerSite()).host()));

    // Fixed single border: minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(ClientArea);
    setFixedSize(ClientArea.width(), ClientArea.height() + menuBar()->sizeHint().height());

    // The separator under the hidden Calculate command is never shown either.
    const QList<QAction*> fileActions = ui->mnuFile->actions();
    const qsizetype calculate = fileActions.indexOf(ui->mnuCalculate);
    if (calculate >= 0 && calculate + 1 < fileActions.size() && fileActions[calculate + 1]->isSeparator())
        fileActions[calculate + 1]->setVisible(false);

    for (QWidget* panel : {static_cast<QWidget*>(ui->fraMain), static_cast<QWidget*>(ui->fraIntermediate),
                           static_cast<QWidget*>(ui->fraResult)}) {
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            if (control->focusPolicy() != Qt::NoFocus)
                m_focusPolicy.insert(control, control->focusPolicy());
        }
    }

    ui->txtName->installEventFilter(this);
    menuBar()->installEventFilter(this);
    ui->lblCobrand->installEventFilter(this);
    ui->lblFullBrand->installEventFilter(this);

    connect(ui->cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(ui->cmdResult, &QPushButton::clicked, this, &frmMain::cmdResult_Click);
    for (int index = 0; index < 2; ++index)
        connect(cmdBack[index], &QPushButton::clicked, this, [this, index] { cmdBack_Click(index); });

    connect(ui->RTB, &QTextEdit::textChanged, this, &frmMain::RTB_Change);
    connect(ui->RTB, &ReportView::clicked, this, &frmMain::RTB_Click);
    connect(ui->RTB, &ReportView::mousePressed, this, &frmMain::RTB_MouseDown);
    connect(ui->RTB, &ReportView::mouseMoved, this, &frmMain::RTB_MouseMove);
    connect(ui->RTB, &ReportView::mouseReleased, this, &frmMain::RTB_MouseUp);

    connect(ui->mnuCalculate, &QAction::triggered, this, &frmMain::cmdProceed_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->mnuOnline, &QAction::triggered, this, [this] { links::OpenOnlineHelp(m_pages); });
    connect(ui->mnuVisit, &QAction::triggered, this, [this] { links::OpenHomePage(m_pages); });
    connect(ui->mnuUpdate, &QAction::triggered, this, [this] { links::OpenDownloadPage(m_pages); });
    connect(ui->mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(ui->mnuDonate, &QAction::triggered, this, [this] { links::OpenDonatePage(m_pages); });
    connect(ui->mnuMakeMoney, &QAction::triggered, this, [this] { links::OpenFullBrandPage(m_pages); });
    connect(ui->Label14, &LinkLabel::clicked, this, [this] { links::OpenHomePage(m_pages); });
    connect(ui->lblCobrand, &LinkLabel::clicked, this, [this] { links::OpenCoBrandPage(m_pages); });
    connect(ui->lblFullBrand, &LinkLabel::clicked, this, [this] { links::OpenFullBrandPage(m_pages); });

    Form_Load();
    bringSubjectsToFront(m_frontSubjects);
    updatePromotionReach();
    ui->txtName->setFocus();
}

frmMain::~frmMain() = default;

QLabel* frmMain::lblCobrandLabel() const { return ui->lblCobrand; }

QLabel* frmMain::lblFullBrandLabel() const { return ui->lblFullBrand; }

void frmMain::applyFonts()
{
    // Designer stores whole points only; the lists are 9.75 pt.
    for (QComboBox* list : {static_cast<QComboBox*>(ui->cboOptions), static_cast<QComboBox*>(cboSubjects[0]),
                            static_cast<QComboBox*>(cboSubjects[1])}) {
        QFont listFont = list->font();
        listFont.setPointSizeF(9.75);
        listFont.setBold(false);
        list->setFont(listFont);
    }
}

void frmMain::Form_Load()
{
    ui->cboOptions->addItem(QStringLiteral("Rudraksh Type"));
    ui->cboOptions->addItem(QStringLiteral("Body Part"));
    ui->cboOptions->addItem(QStringLiteral("Ailment"));
    ui->cboOptions->setCurrentIndex(RudrakshType);

    kb::BuildBeadTable();
    for (int i = 0; i < kb::AdviceListSize; ++i) {
        if (i == 0) {
            lblLabel[BenefitsLabel]->setText(kb::Benefits(0));
            lblLabel[DosLabel]->setText(kb::Dos(0));
            lblLabel[DontsLabel]->setText(kb::Donts(0));
        } else {
            lblLabel[BenefitsLabel]->setText(lblLabel[BenefitsLabel]->text() + LineBreak + kb::Benefits(i));
            lblLabel[DosLabel]->setText(lblLabel[DosLabel]->text() + LineBreak + kb::Dos(i));
            lblLabel[DontsLabel]->setText(lblLabel[DontsLabel]->text() + LineBreak + kb::Donts(i));
        }
    }

    bringToFront(Panel::Name);
}

std::optional<int> frmMain::KeyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt; // they move the focus or edit, they enter nothing
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    if (control) {
        // Ctrl+letter types its control character; Ctrl with anything else types nothing.
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    return static_cast<int>(text.at(0).unicode());
}

bool frmMain::isNameCharacter(int KeyAscii)
{
    const bool letter = (KeyAscii >= 65 && KeyAscii <= 90) || (KeyAscii >= 97 && KeyAscii <= 122);
    return letter || KeyAscii == 8;
}

void frmMain::txtName_KeyPress(int& KeyAscii)
{
    if (isNameCharacter(KeyAscii))
        return;
    m_boxes.critical(this, QStringLiteral("First Name Can Accept Text Only"));
    KeyAscii = 0;
    ui->txtName->setFocus();
}

// Text composed by an input method, a dead key or compose arrives whole, not as key presses. It
// passes the same rule: what is refused is taken out and named in the same message.
void frmMain::filterComposedName(QInputMethodEvent& event)
{
    const QString composed = event.commitString();
    QString kept;
    std::optional<int> refused;
    for (const QChar character : composed) {
        if (isNameCharacter(character.unicode()))
            kept += character;
        else if (!refused)
            refused = character.unicode();
    }
    if (!refused)
        return;
    int KeyAscii = *refused;
    txtName_KeyPress(KeyAscii);
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
}

bool frmMain::ValidateName()
{
    if (kb::TrimSpaces(ui->txtName->text()).isEmpty()) {
        m_boxes.critical(this, QStringLiteral("Please Enter Name"));
        ui->txtName->setFocus();
        return false;
    }
    return true;
}

void frmMain::cmdProceed_Click()
{
    if (!ValidateName())
        return;
    const int mode = ui->cboOptions->currentIndex();
    if (mode == RudrakshType) {
        report::BeadTypeLookup(false, *cboSubjects[BeadTypeSubjects], *m_writer);
        bringSubjectsToFront(BeadTypeSubjects);
    } else if (mode == BodyPart) {
        kb::BodyPartLookup(false, *cboSubjects[IndexSubjects], CurrentSelection, *m_writer);
        bringSubjectsToFront(IndexSubjects);
    } else {
        kb::AilmentLookup(false, *cboSubjects[IndexSubjects], CurrentSelection, *m_writer);
        bringSubjectsToFront(IndexSubjects);
    }
    bringToFront(Panel::Subject);
    cboSubjects[m_frontSubjects]->setFocus();
}

void frmMain::cmdResult_Click()
{
    const int mode = ui->cboOptions->currentIndex();
    if (mode == RudrakshType)
        report::BeadTypeLookup(true, *cboSubjects[BeadTypeSubjects], *m_writer);
    else if (mode == BodyPart)
        kb::BodyPartLookup(true, *cboSubjects[IndexSubjects], CurrentSelection, *m_writer);
    else
        kb::AilmentLookup(true, *cboSubjects[IndexSubjects], CurrentSelection, *m_writer);
    bringToFront(Panel::Results);
    // The report is read from its first line, with the caret there for the keyboard.
    ui->RTB->moveCursor(QTextCursor::Start);
    ui->RTB->setFocus();
}

void frmMain::cmdBack_Click(int Index)
{
    Q_UNUSED(Index); // both buttons go back the same way
    CurrentSelection.clear();
    cboSubjects[0]->clear();
    cboSubjects[1]->clear();
    ui->txtName->setText(QString());
    ui->txtName->setFocus();
    ui->cboOptions->setCurrentIndex(RudrakshType);
    bringToFront(Panel::Name);
}

// The report must not be carried off through the clipboard, so whatever the view has put there is
// taken off again as soon as the report changes or the mouse acts on it. What other programs have
// put on the clipboard is not ours to destroy.
void frmMain::RTB_Change() { ui->RTB->clearOwnClipboard(); }

void frmMain::RTB_Click() { ui->RTB->clearOwnClipboard(); }

void frmMain::RTB_MouseDown() { ui->RTB->clearOwnClipboard(); }

void frmMain::RTB_MouseMove() { ui->RTB->clearOwnClipboard(); }

void frmMain::RTB_MouseUp() { ui->RTB->clearOwnClipboard(); }

void frmMain::mnuAbout_Click()
{
    frmAbout about(m_pages, this);
    about.exec();
}

void frmMain::bringToFront(Panel panel)
{
    // The subject panel's picture is decoded when the panel is first seen, not at start-up.
    if (panel == Panel::Subject && ui->Image1->pixmap().isNull())
        ui->Image1->setPixmap(ui::DecorPicture(QStringLiteral("subject-panel.png"), 100, this));
    QWidget* const panels[] = {ui->fraMain, ui->fraIntermediate, ui->fraResult};
    panels[static_cast<int>(panel)]->raise();
    m_front = panel;
    updateKeyboardReach();
}

void frmMain::bringSubjectsToFront(int list)
{
    cboSubjects[list]->raise();
    m_frontSubjects = list;
    // The caption above the lists names the one in view for screen readers.
    Label1[1]->setBuddy(cboSubjects[list]);
    updateKeyboardReach();
}

// Covered panels stay enabled, but only the panel in front takes the keyboard: its controls alone
// are in the Tab chain and answer their access keys. Otherwise the two "&Get ..." buttons would
// share Alt+G, and a covered control could take the focus unseen.
void frmMain::updateKeyboardReach()
{
    const QWidget* front = m_front == Panel::Name      ? ui->fraMain
                           : m_front == Panel::Subject ? ui->fraIntermediate
                                                       : ui->fraResult;
    for (auto it = m_focusPolicy.cbegin(); it != m_focusPolicy.cend(); ++it) {
        QWidget* control = it.key();
        bool reachable = front->isAncestorOf(control);
        if (control == cboSubjects[1 - m_frontSubjects])
            reachable = false;
        setReachable(control, reachable);
    }
}

void frmMain::setReachable(QWidget* control, bool reachable)
{
    control->setFocusPolicy(reachable ? m_focusPolicy.value(control) : Qt::NoFocus);
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button)
        return;
    // "&Do It Once Again" shares Alt+D with the "&Donate" menu; the menu bar hands that key on
    // while the results panel is in front (see eventFilter).
    const bool ownKey = reachable && button != cmdBack[DoItOnceAgain];
    button->setShortcut(ownKey ? QKeySequence::mnemonic(button->text()) : QKeySequence());
}

// Only the promotional label in front can take the focus.
void frmMain::updatePromotionReach()
{
    const QObjectList& strip = ui->fraFullBrand->children();
    const bool cobrandInFront = strip.indexOf(ui->lblCobrand) > strip.indexOf(ui->lblFullBrand);
    ui->lblCobrand->setFocusPolicy(cobrandInFront ? Qt::TabFocus : Qt::NoFocus);
    ui->lblFullBrand->setFocusPolicy(cobrandInFront ? Qt::NoFocus : Qt::TabFocus);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtName && event->type() == QEvent::KeyPress) {
        const std::optional<int> code = KeyAsciiOf(*static_cast<QKeyEvent*>(event));
        if (!code)
            return false;
        // Enter after the name asks for the reading, as the button does, checks included.
        if (*code == 13) {
            ui->cmdProceed->click();
            return true;
        }
        int KeyAscii = *code;
        txtName_KeyPress(KeyAscii);
        return KeyAscii == 0; // 0 discards the key
    }
    if (watched == ui->txtName && event->type() == QEvent::InputMethod) {
        filterComposedName(*static_cast<QInputMethodEvent*>(event));
        return false;
    }
    if (watched == menuBar() && event->type() == QEvent::Shortcut && m_front == Panel::Results) {
        // On the results panel Alt+D is "&Do It Once Again", the command in view; "&Donate" stays
        // reachable through the menu bar (Alt+H, then the arrow keys).
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->key() == QKeySequence::mnemonic(cmdBack[DoItOnceAgain]->text())) {
            cmdBack[DoItOnceAgain]->animateClick();
            return true;
        }
    }
    if ((watched == ui->lblCobrand || watched == ui->lblFullBrand) && event->type() == QEvent::ZOrderChange)
        updatePromotionReach();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::showEvent(QShowEvent* event)
{
    if (!m_centred) {
        m_centred = true;
        ui::placeOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_unloaded) {
        m_unloaded = true;
        emit unloaded();
    }
}
