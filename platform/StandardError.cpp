/*
 * Holds standard error by pointing descriptor 2 at an anonymous temporary file, while a duplicate
 * of the real descriptor serves say(). release() puts the real one back and copies what was held
 * onto it from the file's start. If any step of construction fails, both descriptors end at -1, so
 * release() does nothing and say() writes to descriptor 2.
 */
#include "platform/StandardError.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Keeps writing after short writes; an error or a write of nothing drops the rest.
void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

} // namespace

HeldStandardError::HeldStandardError()
{
    // An anonymous file, gone with the process; without one, nothing is held.
    std::FILE* file = std::tmpfile();
    if (!file)
        return;
    // Duplicated above 2 and closed on exec, so it outlives fclose and no started process inherits
    // it.
    m_held = ::fcntl(::fileno(file), F_DUPFD_CLOEXEC, 3);
    std::fclose(file);
    // Text buffered by stdio so far goes to the real standard error, not into the held file.
    std::fflush(stderr);
    m_saved = m_held >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
    if (m_saved < 0 || ::dup2(m_held, STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            ::close(m_saved);
        if (m_held >= 0)
            ::close(m_held);
        m_saved = m_held = -1;
    }
}

HeldStandardError::~HeldStandardError() { release(); }

void HeldStandardError::release()
{
    if (m_saved < 0)
        return;
    // Flushed before swapping back, so buffered text reaches the held file ahead of the copy.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
    // Read from the start, since writing left the offset at the end.
    if (::lseek(m_held, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(m_held, buffer, sizeof buffer)) > 0)
            writeAll(STDERR_FILENO, buffer, static_cast<size_t>(got));
    }
    ::close(m_held);
    m_held = -1;
}

void HeldStandardError::say(const QByteArray& text) const
{
    writeAll(m_saved >= 0 ? m_saved : STDERR_FILENO, text.constData(), static_cast<size_t>(text.size()));
}

} // namespace platform
