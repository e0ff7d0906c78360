#pragma once

class QWidget;

namespace platform {

// Brings a top-level window in front of the others with the keyboard, also when it is minimised
// and another window has the keyboard. Asked for only when the user has just started the program
// again, so the request is made as the user's own.
void bringToForeground(QWidget* window);

} // namespace platform
