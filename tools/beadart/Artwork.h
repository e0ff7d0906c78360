#pragma once

#include <QImage>

namespace beadart {

// Every picture is drawn for the requested size rather than scaled, so the
// double-size variants keep their detail.

// Bead type `index` (0..14), showing index + 1 clefts, on a light background.
QImage drawBeadPicture(int index, int size);

// The program icon: one five-cleft bead on a transparent background.
QImage drawIcon(int size);

// Decoration of the main window and the parting window.
QImage drawNamePanel(int size);    // one bead seen from the side on a red thread
QImage drawSubjectPanel(int size); // a short mala
QImage drawReferFriend(int size);  // two beads sharing one thread

} // namespace beadart
