#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>

namespace platform {

namespace {

// The narrowest a box may be for the window manager to show its whole caption: the caption in the
// title bar font (bold, as most window managers draw it), and beside it room for the window's icon
// and buttons, which Qt's own allowance for the caption leaves out. Qt knows the desktop's title bar
// font where its platform theme does; elsewhere the window font stands in, whichever is larger.
int widthForCaption(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    if (QFontMetrics(font).height() < QFontMetrics(QApplication::font()).height())
        font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8; // a title bar button is about as wide as the bar is high
    // The icon, up to three buttons (client-side decorations draw them whatever the hints say) and
    // the margins.
    return metrics.horizontalAdvance(caption) + 5 * button;
}

} // namespace

MessageBoxes::Answer QtMessageBoxes::show(QWidget* parent, Icon icon, const QString& text, Buttons buttons)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromLatin1(Caption), text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (buttons == Buttons::YesNo) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    box.setObjectName(QStringLiteral("messageBox"));
    // A box of fixed size is closed, never minimised or maximised.
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // QMessageBox fixes its size to its layout's least width; the button row spans the whole box,
    // so its least width sets the box's.
    if (auto* row = box.findChild<QDialogButtonBox*>()) {
        const QMargins margins = box.layout()->contentsMargins();
        row->setMinimumWidth(widthForCaption(box.windowTitle()) - margins.left() - margins.right());
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

} // namespace platform
