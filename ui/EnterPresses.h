#pragma once

class QWidget;

namespace gui {

// Makes Enter press whichever push button of window has the focus, as Space does and as Enter
// does on Windows and in every desktop's dialogs. Covers the buttons window has when called.
void pressFocusedButtonOnEnter(QWidget* window);

} // namespace gui
