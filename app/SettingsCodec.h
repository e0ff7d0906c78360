#pragma once

#include <QString>

// Every key name and value kept in the settings store passes through this codec: each character's
// Latin-1 code is shifted by 85. Characters whose shifted code would leave 0..255, and characters
// that have no Latin-1 code at all, are dropped; the others keep their order.
namespace app {

QString EncodeSetting(const QString& text);
QString DecodeSetting(const QString& text);

} // namespace app
