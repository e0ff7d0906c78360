#pragma once

#include <QString>

namespace kb {

// The text without its leading and trailing spaces. Only the space character counts: the
// program's subjects and typed values keep any other white space (line breaks, tabs) as typed.
inline QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace kb
