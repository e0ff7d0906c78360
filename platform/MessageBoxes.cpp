#include "platform/MessageBoxes.h"

#include <QMessageBox>

namespace platform {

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
