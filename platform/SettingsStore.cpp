#include "platform/SettingsStore.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

using Values = QMap<QString, QString>;

// What stands at the path: nothing, a file of ours (its values and the regular file to write), or
// something that is not ours.
struct IniSettingsStore::Content {
    enum { Absent, Ours, NotOurs } state = NotOurs;
    Values values;
    QString target;
};

namespace {

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Section and key names as QSettings writes them: ASCII letters, digits and "_-." as they are, "/" as
// "\", every other character as %XX or %UXXXX.
QByteArray escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t c = ch.unicode();
        if (c == '/')
            out += '\\';
        else if ((c < 0x80 && ch.isLetterOrNumber()) || c == '_' || c == '-' || c == '.')
            out += char(c);
        else
            out += (c <= 0xFF ? "%" : "%U") +
                   QByteArray::number(c, 16).toUpper().rightJustified(c <= 0xFF ? 2 : 4, '0');
    }
    return out;
}

// A text value as QSettings writes it, so that either reads what the other wrote.
QByteArray escapedValue(QString value)
{
    // "@..." reads as a typed value, and QSettings marks a text with a NUL in it as such.
    if (value.contains(QChar::Null))
        value = QLatin1String("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(u'@'))
        value.prepend(u'@');
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    QByteArray out;
    bool quote = false;
    bool afterNumber = false; // a hex digit would run on into the escape before it
    for (const QChar ch : std::as_const(value)) {
        const char16_t c = ch.unicode();
        const qsizetype named = c < 0x20 ? QByteArrayView("\a\b\f\n\r\t\v").indexOf(char(c)) : -1;
        quote = quote || c == ';' || c == ',' || c == '=';
        if (afterNumber && isHexDigit(c))
            out += "\\x" + QByteArray::number(c, 16);
        else if (c == '"' || c == '\\')
            out += '\\' + QByteArray(1, char(c));
        else if (named >= 0)
            out += '\\' + QByteArray(1, "abfnrtv"[named]);
        else if (c < 0x20)
            out += c == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(c, 16);
        else
            out += toUtf8(QStringView(&ch, 1));
        afterNumber = (afterNumber && isHexDigit(c)) || (c < 0x20 && named < 0);
    }
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// The text in a value, when the value is exactly what escapedValue writes for it.
std::optional<QString> unescapedValue(QByteArrayView raw)
{
    QString text = QString::fromUtf8(raw);
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1).chopped(1);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\\' || i + 1 == text.size()) {
            out += text.at(i);
            continue;
        }
        const QChar e = text.at(++i);
        const qsizetype named = QStringView(u"abfnrtv").indexOf(e);
        qsizetype end = i + 1;
        while (e == u'x' && end < text.size() && isHexDigit(text.at(end).unicode()))
            ++end;
        out += e == u'x'    ? QChar(QStringView(text).sliced(i + 1, end - i - 1).toUShort(nullptr, 16))
               : e == u'0'  ? QChar(0)
               : named >= 0 ? QLatin1Char("\a\b\f\n\r\t\v"[named])
                            : e;
        i = end - 1;
    }
    if (out.startsWith(u"@String(") && out.endsWith(u')'))
        out = out.sliced(8).chopped(1);
    else if (out.startsWith(u'@'))
        out.remove(0, 1);
    if (escapedValue(out) != raw)
        return std::nullopt;
    return out;
}

QByteArray serialised(const QString& section, const Values& values)
{
    QByteArray out = '[' + escapedKey(section) + "]\n";
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out += escapedKey(it.key()) + '=' + escapedValue(it.value()) + '\n';
    return out;
}

// The values in content, when it is nothing or exactly what this store writes for them: the
// section's header and the store's own keys under it.
std::optional<Values> parsed(const QByteArray& content, const QString& section, const QStringList& keys)
{
    Values values;
    for (const QByteArray& line : content.split('\n')) {
        for (const QString& key : keys) {
            const QByteArray start = escapedKey(key) + '=';
            if (const auto value =
                    line.startsWith(start) ? unescapedValue(line.sliced(start.size())) : std::nullopt)
                values.insert(key, *value);
        }
    }
    if (!content.isEmpty() && serialised(section, values) != content)
        return std::nullopt;
    return values;
}

// The bytes of a regular file, read without blocking; nothing when it is anything else or too long.
std::optional<QByteArray> readRegularFile(const QByteArray& path, qint64 maxBytes)
{
    // Looked at before opening it: opening a FIFO or a device can block or have effects of its own.
    struct stat seen;
    if (::stat(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_size > maxBytes)
        return std::nullopt;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat opened;
    bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen.st_dev &&
                opened.st_ino == seen.st_ino;
    QByteArray content;
    while (same) {
        char chunk[16 * 1024];
        // Never more than one byte past the limit, which tells that the file is too long (and
        // then asks for nothing, which ends the loop).
        const auto wanted = size_t(std::min<qint64>(sizeof chunk, maxBytes + 1 - content.size()));
        const ssize_t n = ::read(fd, chunk, wanted);
        if (n == 0)
            break;
        same = n > 0 || errno == EINTR;
        content.append(chunk, std::max<ssize_t>(n, 0));
    }
    ::close(fd);
    if (!same || content.size() > maxBytes)
        return std::nullopt;
    return content;
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& section, const QStringList& keys)
    : m_filePath(filePath)
    , m_section(section)
    , m_keys(keys)
{}

IniSettingsStore IniSettingsStore::forApplication(const QString& application, const QString& section,
                                                  const QStringList& keys)
{
    // A relative XDG_CONFIG_HOME is invalid and to be ignored; Qt would take it from the working folder.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isRelativePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return IniSettingsStore(config + QLatin1Char('/') + application + QLatin1Char('/') + application +
                                QLatin1String(".ini"),
                            section, keys);
}

IniSettingsStore::Content IniSettingsStore::look() const
{
    if (QDir::isRelativePath(m_filePath)) // a relative home folder: nowhere to keep it
        return {};
    struct stat seen;
    if (::lstat(QFile::encodeName(m_filePath).constData(), &seen) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Content::Absent : Content::NotOurs, {}, m_filePath};
    // A link's file is checked and replaced in its own place, so that the link stays as it is.
    const QString target = S_ISLNK(seen.st_mode) ? QFileInfo(m_filePath).canonicalFilePath() : m_filePath;
    const std::optional<QByteArray> content =
        target.isEmpty() ? std::nullopt : readRegularFile(QFile::encodeName(target), MaxFileBytes);
    std::optional<Values> values = content ? parsed(*content, m_section, m_keys) : std::nullopt;
    if (!values)
        return {};
    return {Content::Ours, std::move(*values), target};
}

void IniSettingsStore::warn(const char* what) const
{
    if (QDir::isRelativePath(m_filePath))
        what = "is not an absolute path";
    if (!std::exchange(m_warned, true))
        qCWarning(lcSettings, "%ls %s; the program runs without its settings", qUtf16Printable(m_filePath),
                  what);
}

QString IniSettingsStore::read(const QString& section, const QString& key)
{
    const Content found = look();
    if (found.state == Content::NotOurs)
        warn("is not this program's settings file and is left as it is");
    return section == m_section ? found.values.value(key) : QString();
}

bool IniSettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    if (section != m_section || !m_keys.contains(key))
        return false;
    // Looked at again: the path may have changed since it was read (while a message box was up).
    Content found = look();
    if (found.state == Content::NotOurs) {
        warn("is not this program's settings file and is left as it is");
        return false;
    }
    if (found.state == Content::Absent && !QDir().mkpath(QFileInfo(m_filePath).path())) {
        warn("cannot be made: its folder cannot be created");
        return false;
    }
    found.values.insert(key, value);
    const QByteArray content = serialised(m_section, found.values);
    // Written beside and renamed over it: an interrupted write never leaves half a file.
    QSaveFile file(found.target);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        warn("could not be written");
        return false;
    }
    return true;
}

} // namespace platform
