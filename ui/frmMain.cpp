#include "ui/frmMain.h"

#include "kb/BeadTable.h"
#include "kb/Lookups.h"
#include "kb/TrimSpaces.h"
#include "platform/MessageBoxes.h"
#include "report/BeadTypeLookup.h"
#include "report/DocumentReportWriter.h"
#include "ui/EnterPresses.h"
#include "ui/Look.h"
#include "ui/PanelStack.h"
#include "ui/WebLinks.h"
#include "ui/frmAbout.h"
#include "ui_frmMain.h"

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QStackedWidget>
#include <QUrl>
#include <QValidator>
#include <algorithm>
#include <optional>

namespace gui {

namespace {

// Members of the control arrays.
constexpr int BeadTypeSubjects = 0; // cboSubjects: the "Rudraksh Type" list
constexpr int IndexSubjects = 1;    // cboSubjects: shared by "Body Part" and "Ailment"
constexpr int BenefitsLabel = 0;    // lblLabel on the subject panel
constexpr int DosLabel = 1;         // lblLabel on the name panel
constexpr int DontsLabel = 2;       // lblLabel on the name panel

// The first position of cboOptions, "Rudraksh Type".
constexpr int RudrakshType = 0;

// The client area of the layout, in pixels at 96 dpi.
constexpr QSize ClientArea(553, 379);

const QString LineBreak = QStringLiteral("\n");

// The character a key press would enter into the name, as its character code (Enter 13,
// Backspace 8); none for keys that enter no character. Escape and the Ctrl shortcuts (select all,
// copy, cut, paste, undo, redo) edit or type nothing themselves: the box does their usual work, and
// whatever a paste brings in is judged by the box's validator.
std::optional<int> keyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt; // they move the focus or edit, they enter nothing
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Alt is AltGr on some systems, and AltGr types characters.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier))
        return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    return static_cast<int>(text.at(0).unicode());
}

// Holds the name box to the name rule for whatever reaches it other than a typed key: a paste
// (keys, context menu, middle click), a drop, or text an input method commits. A change that would
// leave a refused character in the box is undone whole by the box, which then reports it.
class NameValidator final : public QValidator {
public:
    using Rule = bool (*)(const QString& text);

    NameValidator(Rule isName, QObject* parent)
        : QValidator(parent)
        , m_isName(isName)
    {}

    State validate(QString& input, int& pos) const override
    {
        Q_UNUSED(pos);
        return m_isName(input) ? Acceptable : Invalid;
    }

private:
    Rule m_isName;
};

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
    if (QLocale().language() == QLocale::Hindi)
        makeRoomForDevanagari();
    setWindowIcon(programIcon());
    ui->Picture1->setPixmap(decorPicture(QStringLiteral("name-panel.png"), 100, this));
    ui->Label14->setText(tr("Join the most popular online discussion forum on Rudraksha beads at %1")
                             .arg(QUrl(links::makerSite()).host()));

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

    // The three panels share one place, one shown at a time: in the order of Panel. The ones not
    // shown are hidden, so that neither the keyboard nor a screen reader finds them.
    auto* panels = new QStackedWidget(centralWidget());
    panels->setObjectName(QStringLiteral("panels"));
    panels->setGeometry(ui->fraMain->geometry());
    for (QWidget* panel : {static_cast<QWidget*>(ui->fraMain), static_cast<QWidget*>(ui->fraIntermediate),
                           static_cast<QWidget*>(ui->fraResult)}) {
        panel->move(0, 0);
        panels->addWidget(panel);
    }
    panels->stackUnder(ui->fraFullBrand);
    m_panels = new PanelStack(panels, menuBar());
    pressFocusedButtonOnEnter(this);

    ui->txtName->installEventFilter(this);
    ui->txtName->setValidator(new NameValidator(&frmMain::isNameText, ui->txtName));
    // The box says so in the middle of its change, before it has undone it: the message waits
    // until the refused text is out of the box again, and refusals made before it shows (a held
    // Ctrl+V) share one message. Text the program sets itself is not undone, and not the user's
    // doing: it gets no message.
    connect(ui->txtName, &QLineEdit::inputRejected, this, [this] {
        if (m_refusalPending)
            return;
        m_refusalPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_refusalPending = false;
                if (isNameText(ui->txtName->text()))
                    refuseName();
            },
            Qt::QueuedConnection);
    });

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
    bringSubjectsToFront(IndexSubjects); // as the form stacks them
    bringPromotionToFront(Promotion::FullBrand);
    ui->txtName->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::bringPromotionToFront(Promotion promotion)
{
    QLabel* front = promotion == Promotion::CoBrand ? ui->lblCobrand : ui->lblFullBrand;
    QLabel* covered = promotion == Promotion::CoBrand ? ui->lblFullBrand : ui->lblCobrand;
    // Both fill the same place with their own background: the covered one is hidden, which looks
    // the same, and takes it out of the Tab order and out of what screen readers present.
    front->show();
    front->raise();
    front->setFocusPolicy(Qt::TabFocus);
    covered->setFocusPolicy(Qt::NoFocus);
    covered->hide();
}

const frmMain::SearchMode& frmMain::searchMode() const
{
    // By position of cboOptions.
    static const SearchMode modes[] = {
        {BeadTypeSubjects,
         [](frmMain& w, bool WriteReport) {
             report::BeadTypeLookup(WriteReport, *w.cboSubjects[BeadTypeSubjects], *w.m_writer);
         }},
        {IndexSubjects,
         [](frmMain& w, bool WriteReport) {
             kb::BodyPartLookup(WriteReport, *w.cboSubjects[IndexSubjects], w.CurrentSelection, *w.m_writer);
         }},
        {IndexSubjects,
         [](frmMain& w, bool WriteReport) {
             kb::AilmentLookup(WriteReport, *w.cboSubjects[IndexSubjects], w.CurrentSelection, *w.m_writer);
         }},
    };
    // 0 and 1 are their own modes; every other position is "Ailment".
    const int position = ui->cboOptions->currentIndex();
    return modes[position == 0 || position == 1 ? position : 2];
}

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

// Devanagari stands taller than the Latin text the places were made for, and the Back button's
// caption is wider: those few controls get a little more room, where there is room to spare.
void frmMain::makeRoomForDevanagari()
{
    const std::pair<QWidget*, QRect> places[] = {
        {ui->Label14, {99, 1, 354, 31}},  // two lines, one pixel higher up
        {Label1[0], {319, 127, 208, 16}}, // "Start My Tamberlo Now"
        {Label1[1], {12, 167, 180, 16}},  // "Choose one of the following"
        {cmdBack[1], {8, 253, 90, 25}},   // "&Back"
    };
    for (const auto& [control, place] : places)
        control->setGeometry(place);
}

void frmMain::Form_Load()
{
    ui->cboOptions->addItem(tr("Rudraksh Type"));
    ui->cboOptions->addItem(tr("Body Part"));
    ui->cboOptions->addItem(tr("Ailment"));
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

bool frmMain::isNameCharacter(int KeyAscii)
{
    const bool letter = (KeyAscii >= 65 && KeyAscii <= 90) || (KeyAscii >= 97 && KeyAscii <= 122);
    if (letter || KeyAscii == 8)
        return true;
    // In Hindi a name is written in Devanagari too: its letters, with the vowel signs, the virama
    // and the other marks that make them up (not its digits or its danda).
    if (QLocale().language() != QLocale::Hindi || KeyAscii < 0 || KeyAscii > 0xFFFF)
        return false;
    const QChar character(static_cast<char16_t>(KeyAscii));
    return character.script() == QChar::Script_Devanagari && (character.isLetter() || character.isMark());
}

void frmMain::txtName_KeyPress(int& KeyAscii)
{
    if (isNameCharacter(KeyAscii))
        return;
    refuseName();
    KeyAscii = 0;
}

void frmMain::refuseName()
{
    m_boxes.critical(this, tr("First Name Can Accept Text Only"));
    takeKeyboardBack();
    ui->txtName->setFocus();
}

bool frmMain::isNameText(const QString& text)
{
    // Backspace is a key the name accepts, never a character of it.
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) {
        return character.unicode() != 8 && isNameCharacter(character.unicode());
    });
}

// Text composed by an input method, a dead key or compose arrives whole, as typing does, not as
// key presses. It passes the same rule: what is refused is taken out and named in the same message.
void frmMain::filterComposedName(QInputMethodEvent& event)
{
    const QString composed = event.commitString();
    QString kept;
    for (const QChar character : composed) {
        if (isNameText(QString(character)))
            kept += character;
    }
    if (kept.size() == composed.size())
        return;
    refuseName();
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
}

bool frmMain::ValidateName()
{
    if (kb::trimSpaces(ui->txtName->text()).isEmpty()) {
        m_boxes.critical(this, tr("Please Enter Name"));
        takeKeyboardBack();
        ui->txtName->setFocus();
        return false;
    }
    return true;
}

void frmMain::cmdProceed_Click()
{
    if (!ValidateName())
        return;
    const SearchMode& mode = searchMode();
    mode.lookup(*this, false);
    bringSubjectsToFront(mode.subjects);
    bringToFront(Panel::Subject);
    cboSubjects[mode.subjects]->setFocus();
}

void frmMain::cmdResult_Click()
{
    // The focus goes to the report before it is written: a screen reader then follows the report
    // as it fills and reads it from its first line, where the caret is left for the keyboard.
    // (Written first, it would move its caret before the report has the focus, and the screen
    // reader would take the focus as already there and say nothing.)
    bringToFront(Panel::Results);
    ui->RTB->setFocus();
    searchMode().lookup(*this, true);
    ui->RTB->moveCursor(QTextCursor::Start);
}

void frmMain::cmdBack_Click(int Index)
{
    Q_UNUSED(Index); // both buttons go back the same way
    CurrentSelection.clear();
    cboSubjects[0]->clear();
    cboSubjects[1]->clear();
    ui->cboOptions->setCurrentIndex(RudrakshType); // while its panel is hidden, unheard
    bringToFront(Panel::Name);
    // The focus first, then the name is cleared: the other way round, the box's caret would move
    // before it has the focus, and a screen reader would not say where the focus went.
    ui->txtName->setFocus();
    ui->txtName->setText(QString());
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
    takeKeyboardBack();
}

void frmMain::takeKeyboardBack()
{
    if (isVisible())
        activateWindow();
}

void frmMain::bringToFront(Panel panel)
{
    // The subject panel's picture is decoded when the panel is first seen, not at start-up.
    if (panel == Panel::Subject && ui->Image1->pixmap().isNull())
        ui->Image1->setPixmap(decorPicture(QStringLiteral("subject-panel.png"), 100, this));
    m_panels->bringToFront(static_cast<int>(panel));
}

void frmMain::bringSubjectsToFront(int list)
{
    // The list not in use is hidden, not merely covered: both have the same name, and a screen
    // reader would find both.
    cboSubjects[1 - list]->hide();
    cboSubjects[list]->show();
    // The caption above the lists names the one in view for screen readers.
    Label1[1]->setBuddy(cboSubjects[list]);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtName && event->type() == QEvent::KeyPress) {
        const std::optional<int> code = keyAsciiOf(*static_cast<QKeyEvent*>(event));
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
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::showEvent(QShowEvent* event)
{
    if (!m_centred) {
        m_centred = true;
        placeOnScreen(this);
    }
    QMainWindow::showEvent(event);
    // Without a window manager nobody hands a new window the keyboard: it takes it once it is up.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &frmMain::takeKeyboardBack, Qt::QueuedConnection);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_unloaded) {
        m_unloaded = true;
        emit unloaded();
    }
}

} // namespace gui
