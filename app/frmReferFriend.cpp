#include "app/frmReferFriend.h"

#include "platform/MessageBoxes.h"
#include "platform/RandomDraw.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/WebLinks.h"
#include "ui_frmReferFriend.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QUrl>

namespace app {

namespace {

const QString MessagePlaceholder = QStringLiteral("Your Message");

// The maker's site as a reader would type it: its host name.
QString makerHost()
{
    const QString host = QUrl(links::MakerSite()).host();
    return host.isEmpty() ? links::MakerSite() : host;
}

} // namespace

QStringList frmReferFriend::Appeals()
{
    return {
        QStringLiteral("Our free programs can only be made and kept up to date with your support. "
                       "Please visit our forum regularly."),
        QStringLiteral("Please visit our forum regularly and take part in its discussions."),
        QStringLiteral("Our forum is a free discussion forum for everyone who uses our programs. "
                       "Please pay it a visit."),
        QStringLiteral("Our forum needs your help: come by, ask, answer and share what you know."),
    };
}

frmReferFriend::frmReferFriend(platform::MessageBoxes& boxes, platform::WebPages& pages,
                               platform::RandomDraw& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::frmReferFriend>())
    , m_boxes(boxes)
    , m_pages(pages)
    , m_tellAFriend(boxes, pages)
{
    ui->setupUi(this);

    const QStringList appeals = Appeals();
    ui->Label2->setText(appeals.at(random.between(0, static_cast<int>(appeals.size()) - 1)));

    // The untouched message box holds its placeholder and a line break.
    ui->txtMessage->setPlainText(MessagePlaceholder + QLatin1Char('\n'));

    const QString host = makerHost();
    ui->Label3->setText(QStringLiteral("Thank you for using CV Tamberlo. Our team makes more free programs "
                                       "for your desktop: tools for astrology, gem stones, numerology and "
                                       "everyday use. Find them all at %1.")
                            .arg(host));
    ui->Check1->setText(QStringLiteral("Visit our forum at %1").arg(host));
    ui->Check1->setAccessibleName(ui->Check1->text());
    ui->Check1->setAccessibleDescription(QStringLiteral("Link: opens our forum in your browser"));

    ui->Picture1->setPixmap(ui::DecorPicture(QStringLiteral("refer-friend.png"), 100, this));

    m_placeholders = {
        {ui->txtName, QStringLiteral("Your Name")},
        {ui->txtEmail, QStringLiteral("Your Email Address")},
        {ui->txtFriendName, QStringLiteral("Friend's Name")},
        {ui->txtFriendEmail, QStringLiteral("Friend's Email Address")},
        {ui->txtMessage, MessagePlaceholder},
    };
    for (const Placeholder& placeholder : std::as_const(m_placeholders))
        placeholder.box->installEventFilter(this);

    // Centred on the screen, where the main window was.
    adjustSize();
    ui::placeOnScreen(this);

    connect(ui->cmdSubmit, &QPushButton::clicked, this, &frmReferFriend::cmdSubmit_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Check1, &QCheckBox::clicked, this, &frmReferFriend::Check1_Click);
    connect(ui->lblGoToHome, &LinkLabel::clicked, this, &frmReferFriend::lblGoToHome_Click);
}

frmReferFriend::~frmReferFriend() = default;

QString frmReferFriend::MessageText() const { return textOf(ui->txtMessage); }

QString frmReferFriend::textOf(const QWidget* box) const
{
    if (box == ui->txtMessage) {
        QString text = ui->txtMessage->toPlainText();
        return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    return static_cast<const QLineEdit*>(box)->text();
}

void frmReferFriend::setTextOf(QWidget* box, const QString& text)
{
    if (box == ui->txtMessage)
        ui->txtMessage->setPlainText(text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
}

void frmReferFriend::gotFocus(const Placeholder& placeholder)
{
    if (TrimSpaces(textOf(placeholder.box)) == placeholder.text)
        setTextOf(placeholder.box, QString());
}

void frmReferFriend::lostFocus(const Placeholder& placeholder)
{
    if (TrimSpaces(textOf(placeholder.box)).isEmpty())
        setTextOf(placeholder.box, placeholder.text);
}

bool frmReferFriend::refuseSpace(QLineEdit* box)
{
    m_boxes.critical(this, QStringLiteral("Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmReferFriend::eventFilter(QObject* watched, QEvent* event)
{
    for (const Placeholder& placeholder : std::as_const(m_placeholders)) {
        if (placeholder.box != watched)
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            gotFocus(placeholder);
            break;
        case QEvent::FocusOut: {
            // Focus that leaves the whole window (another program, a message box) comes back to
            // the same box; only a move to another control counts as leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                lostFocus(placeholder);
            break;
        }
        case QEvent::KeyPress:
            if ((watched == ui->txtEmail || watched == ui->txtFriendEmail) &&
                static_cast<QKeyEvent*>(event)->text() == QLatin1String(" "))
                return refuseSpace(static_cast<QLineEdit*>(watched));
            break;
        default:
            break;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmReferFriend::cmdSubmit_Click()
{
    ReferralValues& values = m_tellAFriend.values;
    values.name = TrimSpaces(ui->txtName->text());
    values.email = TrimSpaces(ui->txtEmail->text());
    values.message = TrimSpaces(MessageText());
    values.friendName = TrimSpaces(ui->txtFriendName->text());
    values.friendEmail = TrimSpaces(ui->txtFriendEmail->text());

    if (values.email == values.friendEmail) {
        m_boxes.critical(this, QStringLiteral("Please Enter Distinct Email Addresses"));
        return;
    }
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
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

void frmReferFriend::lblGoToHome_Click() { links::OpenCataloguePage(m_pages); }

void frmReferFriend::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_unloaded) {
        m_unloaded = true;
        emit unloaded();
    }
}

} // namespace app
