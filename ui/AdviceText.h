#pragma once

#include <QLabel>

namespace gui {

// A block of advice a panel shows beside its controls. Screen readers see it as a paragraph of
// text rather than a label: they read a panel's loose labels aloud each time the focus enters it,
// before they say where the focus is, and a long advice text would bury that.
class AdviceText : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

void installAdviceTextAccessibility();

} // namespace gui
