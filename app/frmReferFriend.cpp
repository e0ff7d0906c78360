#include "app/frmReferFriend.h"

#include "kb/TrimSpaces.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomDraw.h"
#include "ui/EnterPresses.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/WebLinks.h"
#include "ui_frmReferFriend.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace gui {

namespace {

// The maker's site as a reader would type it: its host name.
QString makerHost()
{
    const QString host = QUrl(links::makerSite()).host();
    return host.isEmpty() ? links::makerSite() : host;
}

// The text of a box as the form reads it; the message's line breaks are CR LF.
QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* message = qobject_cast<const QPlainTextEdit*>(box))
        return message->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return {};
}

void setTextOf(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* message = qobject_cast<QPlainTextEdit*>(box))
        message->setPlainText(text);
}

} // namespace

QStringList frmReferFriend::appeals()
{
    return {
        tr("Our free programs can only be made and kept up to date with your support. "
           "Please visit our forum regularly."),
        tr("Please visit our forum regularly and take part in its discussions."),
        tr("Our forum is a free discussion forum for everyone who uses our programs. "
           "Please pay it a visit."),
        tr("Our forum needs your help: come by, ask, answer and share what you know."),
    };
}

frmReferFriend::frmReferFriend(platform::MessageBoxes& boxes, platform::WebPages& pages,
                               platform::RandomDraw& random, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::frmReferFriend>())
    , m_boxes(boxes)
    , m_pages(pages)
    , m_tellAFriend(boxes, pages)
{
    ui->setupUi(this);

    const QStringList appeal = appeals();
    ui->Label2->setText(appeal.at(random.between(0, static_cast<int>(appeal.size()) - 1)));

    // Each box starts out holding its prompt; the untouched message box has a line break after it.
    for (const app::ReferralField& field : app::ReferralFields) {
        auto* box = findChild<QWidget*>(QLatin1String(field.box));
        Q_ASSERT_X(box, "frmReferFriend", field.box);
        const QString placeholder = app::placeholderOf(field);
        box->setAccessibleName(placeholder);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setPlaceholderText(placeholder);
        else if (auto* message = qobject_cast<QPlainTextEdit*>(box))
            message->setPlaceholderText(placeholder);
        setTextOf(box, box == ui->txtMessage ? placeholder + QLatin1Char('\n') : placeholder);
        box->installEventFilter(this);
        m_boxesOfTheForm.append({box, &field});
    }

    // The message box takes no more than a referral can carry, counted as the address counts it
    // (line breaks go as CR LF); a paste beyond that is refused at once, never laid out.
    ui->txtMessage->setLimit(
        app::messageRoom(links::referFriendPage(), links::programSite()), [](const QString& text) {
            return app::lengthInAddress(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
        });
    connect(ui->txtMessage, &LimitedTextEdit::refused, this, &frmReferFriend::refuseTooLongMessage);

    const QString host = makerHost();
    ui->Label3->setText(tr("Thank you for using CV Tamberlo. Our team makes more free programs "
                           "for your desktop: tools for astrology, gem stones, numerology and "
                           "everyday use. Find them all at %1.")
                            .arg(host));
    ui->Check1->setText(tr("Visit our forum at %1").arg(host));
    ui->Check1->setAccessibleName(ui->Check1->text());
    ui->Check1->setAccessibleDescription(tr("Link: opens our forum in your browser"));

    ui->Picture1->setPixmap(decorPicture(QStringLiteral("refer-friend.png"), 100, this));

    // Centred on the screen, where the main window was.
    adjustSize();
    fitMessageToScreen();
    placeOnScreen(this);

    connect(ui->cmdSubmit, &QPushButton::clicked, this, &frmReferFriend::cmdSubmit_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Check1, &QCheckBox::clicked, this, &frmReferFriend::Check1_Click);
    connect(ui->lblGoToHome, &LinkLabel::clicked, this, &frmReferFriend::lblGoToHome_Click);
    pressFocusedButtonOnEnter(this);
}

frmReferFriend::~frmReferFriend() = default;

// A small screen at a large scale (1920 x 1080 at scale 2 leaves 540 pixels of height) or a large
// desktop font makes the window taller than the screen. The message box, which scrolls, then gives
// up the difference, down to two lines; everything else keeps its place.
void frmReferFriend::fitMessageToScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // Not yet shown, the window cannot know the frame a window manager will give it: allow for
    // a title bar.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int excess = height() + titleBar - screen->availableGeometry().height();
    if (excess <= 0)
        return;
    QPlainTextEdit* message = ui->txtMessage;
    const int margins = 2 * (message->frameWidth() + qCeil(message->document()->documentMargin()));
    const int twoLines = 2 * message->fontMetrics().lineSpacing() + margins;
    message->setFixedHeight(std::max(twoLines, message->maximumHeight() - excess));
    // The layouts follow at once, innermost first, so that the window is placed at its new size.
    ui->Frame2->layout()->activate();
    layout()->activate();
}

QString frmReferFriend::messageText() const { return textOf(ui->txtMessage); }

// A box that holds its prompt (the message box's with its line break) is emptied for typing, so
// that nothing typed lands beside the prompt; a box left without a value shows its prompt again.
// The box is emptied one turn of the event loop after it takes the focus, or before the first thing
// that comes into it if that is sooner: the accessible focus event follows the focus-in event, and
// a screen reader that hears the text change before it takes the focus as already there and says
// nothing.
void frmReferFriend::gotFocus(const Box& box)
{
    m_toEmpty = &box;
    QMetaObject::invokeMethod(this, &frmReferFriend::emptyForTyping, Qt::QueuedConnection);
}

void frmReferFriend::emptyForTyping()
{
    const Box* box = std::exchange(m_toEmpty, nullptr);
    if (!box)
        return;
    const QString text = textOf(box->widget);
    if (!text.isEmpty() && app::holdsNoValue(*box->field, text))
        setTextOf(box->widget, QString());
}

void frmReferFriend::lostFocus(const Box& box)
{
    if (m_toEmpty == &box)
        m_toEmpty = nullptr;
    const QString placeholder = app::placeholderOf(*box.field);
    const QString text = textOf(box.widget);
    if (text != placeholder && app::holdsNoValue(*box.field, text))
        setTextOf(box.widget, placeholder);
}

void frmReferFriend::refuseTooLongMessage()
{
    // Several refusals in a row (keys typed at the limit) give one message.
    if (m_messageRefusalPending)
        return;
    m_messageRefusalPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_messageRefusalPending = false;
            m_boxes.critical(this, tr("The text does not fit in the message and was not added. "
                                      "A referral cannot carry more; please shorten it."));
        },
        Qt::QueuedConnection);
}

bool frmReferFriend::refuseSpace(QWidget* box)
{
    m_boxes.critical(this, tr("Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmReferFriend::eventFilter(QObject* watched, QEvent* event)
{
    for (const Box& box : std::as_const(m_boxesOfTheForm)) {
        if (box.widget != watched)
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            gotFocus(box);
            break;
        case QEvent::FocusOut: {
            // Focus that leaves the whole window (another program, a message box) comes back to
            // the same box; only a move to another control counts as leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                lostFocus(box);
            break;
        }
        case QEvent::KeyPress:
            if (box.field->emailAddress && static_cast<QKeyEvent*>(event)->text() == QLatin1String(" "))
                return refuseSpace(box.widget);
            [[fallthrough]];
        case QEvent::InputMethod:
        case QEvent::Drop:
            if (m_toEmpty == &box)
                emptyForTyping();
            break;
        default:
            break;
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmReferFriend::cmdSubmit_Click()
{
    app::ReferralValues& values = m_tellAFriend.values;
    for (const Box& box : std::as_const(m_boxesOfTheForm))
        values.*box.field->value = kb::trimSpaces(textOf(box.widget));

    if (values.email == values.friendEmail) {
        m_boxes.critical(this, tr("Please Enter Distinct Email Addresses"));
        return;
    }
    const QString proper = tr("Please Enter Proper Email Address");
    if (!values.email.contains(QLatin1Char('@')) || !values.friendEmail.contains(QLatin1Char('@'))) {
        m_boxes.critical(this, proper);
        return;
    }
    if (!values.email.contains(QLatin1Char('.')) || !values.friendEmail.contains(QLatin1Char('.'))) {
        m_boxes.critical(this, proper);
        return;
    }
    m_tellAFriend.SendReferral(this);
}

void frmReferFriend::Check1_Click(bool checked)
{
    // The check box is a link: it opens the home page and never stays checked.
    if (!checked)
        return;
    ui->Check1->setChecked(false);
    links::OpenHomePage(m_pages);
}

void frmReferFriend::lblGoToHome_Click() { links::openCataloguePage(m_pages); }

void frmReferFriend::reject() { close(); }

void frmReferFriend::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_unloaded) {
        m_unloaded = true;
        emit unloaded();
    }
}

} // namespace gui
