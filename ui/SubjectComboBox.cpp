#include "ui/SubjectComboBox.h"

namespace gui {

SubjectComboBox::SubjectComboBox(QWidget* parent)
    : QComboBox(parent)
{}

void SubjectComboBox::AddItem(const QString& item)
{
    if (!m_sorted) {
        addItem(item);
        return;
    }
    // Case-insensitive, like the list boxes users know; an equal entry goes after its twins.
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(itemText(mid), item, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    insertItem(low, item);
}

} // namespace gui
