#pragma once

#include <QByteArray>

namespace platform {

// Holds back whatever is written to standard error, by the libraries beneath Qt too, from its
// construction until release(), which passes it on. While held, say() still reaches the real
// standard error.
class HeldStandardError {
public:
    HeldStandardError();
    ~HeldStandardError(); // passes on what is still held
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    void release();
    // Safe to call from a message handler about to end the process.
    void say(const QByteArray& text) const;

private:
    int m_saved = -1; // the real standard error while held
    int m_held = -1;  // where it goes meanwhile
};

} // namespace platform
