#include "platform/StandardError.h"

#include <cstdio>

namespace platform {

// A Windows program of the GUI subsystem has no terminal that libraries could write to while Qt
// starts: nothing needs holding back.
HeldStandardError::HeldStandardError() = default;

HeldStandardError::~HeldStandardError() = default;

void HeldStandardError::release() {}

void HeldStandardError::say(const QByteArray& text) const
{
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace platform
