/*
 * Draws numbers from Qt's global generator.
 */
#include "platform/RandomDraw.h"

#include <QRandomGenerator>

namespace platform {

int SystemRandomDraw::between(int lowest, int highest)
{
    // bounded leaves out its upper end, so between(1, 6) asks for bounded(1, 7).
    return QRandomGenerator::global()->bounded(lowest, highest + 1);
}

} // namespace platform
