#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace platform {

// What stands at a path where the program keeps a file of its own.
enum class OwnFile {
    Absent,   // nothing: the program may create its file there
    Ours,     // a regular file (or a link to one) whose content is the program's
    SetAside, // something else stood there and has been moved aside; now the path is free
    Blocked,  // something else stands there and could not be moved: leave the path alone
};

// Makes sure that path holds nothing or a file of ours before anything opens it for real.
// Only regular files of at most maxBytes are ever opened (without blocking, so a FIFO or a device
// never stalls the program); their content must satisfy isOurs. Anything else is renamed to
// "<path>.not-ours" (".not-ours.2", ".not-ours.3", ... when earlier ones are there), never written
// into and never deleted; a symbolic link is moved itself, its target is left as it is.
OwnFile claimOwnFile(const QString& path, qint64 maxBytes, const std::function<bool(QByteArrayView)>& isOurs);

} // namespace platform
