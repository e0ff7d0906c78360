#pragma once

namespace gui {

// Makes drop-down lists that carry an accessible name announce it. Qt's own interface for
// combo boxes names them by their current entry on Linux, so a screen reader would say
// "Rudraksh Type" where the label says "Choose By". Lists without an accessible name keep
// Qt's interface. (Qt ignores a factory installed twice.)
void installNamedListAccessibility();

} // namespace gui
