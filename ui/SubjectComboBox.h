#pragma once

#include "kb/SubjectList.h"

#include <QComboBox>

namespace gui {

// A drop-down list of subjects that the lookups fill and read. A sorted list keeps its entries
// in alphabetical order whatever the order they are added in (QComboBox has no sorted mode).
class SubjectComboBox : public QComboBox, public kb::SubjectList {
    Q_OBJECT
    Q_PROPERTY(bool sorted READ isSorted WRITE setSorted)

public:
    explicit SubjectComboBox(QWidget* parent = nullptr);

    bool isSorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    void AddItem(const QString& item) override;
    void SetListIndex(int index) override { setCurrentIndex(index); }
    QString Text() const override { return currentText(); }

private:
    bool m_sorted = false;
};

} // namespace gui
