#include "platform/InstanceLock.h"

#include "platform/Logging.h"

#include <QWinEventNotifier>

#include <memory>

#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

namespace platform {

namespace {

struct LocalFreer {
    void operator()(void* memory) const { ::LocalFree(memory); }
};

QString sidText(PSID sid)
{
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(sid, &text))
        return {};
    const QString result = QString::fromWCharArray(text);
    ::LocalFree(text);
    return result;
}

// A security id of this process's token as text ("S-1-5-21-..."): the user it runs as
// (TokenUser), or the owner it gives the objects it makes (TokenOwner: the user, or the
// Administrators group for an elevated administrator). Empty when unknown.
QString tokenSid(TOKEN_INFORMATION_CLASS which)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, which, nullptr, 0, &size);
    QString sid;
    if (size > 0) {
        const auto buffer = std::make_unique<char[]>(size);
        if (::GetTokenInformation(token, which, buffer.get(), size, &size))
            sid = sidText(which == TokenUser ? reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid
                                             : reinterpret_cast<TOKEN_OWNER*>(buffer.get())->Owner);
    }
    ::CloseHandle(token);
    return sid;
}

QString currentUserSid() { return tokenSid(TokenUser); }

// Whether the kernel object was made by this user: its owner is the user, or the owner this
// user's processes give their objects.
bool ownedByUs(HANDLE object, const QString& userSid)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                          nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, LocalFreer> freed(descriptor);
    // Windows gives every named object an owner; Wine leaves it out, and then nobody else can
    // have made it either.
    if (!owner)
        return true;
    const QString ownerSid = sidText(owner);
    return !ownerSid.isEmpty() && (ownerSid == userSid || ownerSid == tokenSid(TokenOwner));
}

// A descriptor that makes an object owned by this user and open to this user alone, whatever
// the process's default owner; null where it cannot be made (the object then gets the default).
std::unique_ptr<void, LocalFreer> ownDescriptor(const QString& userSid)
{
    if (userSid.isEmpty())
        return nullptr;
    const QString sddl = QStringLiteral("O:%1D:P(A;;GA;;;%1)").arg(userSid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<const wchar_t*>(sddl.utf16()), SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    return std::unique_ptr<void, LocalFreer>(descriptor);
}

} // namespace

MutexInstanceLock::MutexInstanceLock(const QString& applicationId, const QString& userId)
    : m_userSid(currentUserSid())
{
    const QString user = userId.isEmpty() ? m_userSid : userId;
    if (!user.isEmpty())
        m_name = QLatin1String("Local\\") + applicationId + QLatin1Char('-') + user;
}

MutexInstanceLock::~MutexInstanceLock()
{
    delete m_notifier;
    if (m_event)
        ::CloseHandle(m_event);
    if (m_handle)
        ::CloseHandle(m_handle);
}

InstanceLock::Result MutexInstanceLock::tryLock()
{
    if (m_handle)
        return Result::Acquired;
    if (m_name.isEmpty()) {
        qCWarning(lcInstance, "the user's security id is unknown; no single-instance lock");
        return Result::Unavailable;
    }
    const auto descriptor = ownDescriptor(m_userSid);
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor.get(), FALSE};
    HANDLE handle = ::CreateMutexW(descriptor ? &attributes : nullptr, FALSE,
                                   reinterpret_cast<const wchar_t*>(m_name.utf16()));
    const DWORD error = ::GetLastError();
    if (!handle) {
        // ERROR_ACCESS_DENIED: another account's mutex of this name, which must not keep us out.
        qCWarning(lcInstance, "the single-instance lock could not be made (error %lu)", error);
        return Result::Unavailable;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        const bool ours = ownedByUs(handle, m_userSid);
        ::CloseHandle(handle);
        if (ours)
            return Result::HeldByAnother;
        qCWarning(lcInstance, "a single-instance lock made by another account was ignored");
        return Result::Unavailable;
    }
    m_handle = handle;
    return Result::Acquired;
}

bool MutexInstanceLock::answerCalls(QObject* context, std::function<void()> called)
{
    if (!m_handle || m_event)
        return false;
    const QString name = m_name + QLatin1String("-call");
    const auto descriptor = ownDescriptor(m_userSid);
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor.get(), FALSE};
    // Resets itself once the wait has seen it, so that each call is answered once.
    HANDLE event = ::CreateEventW(descriptor ? &attributes : nullptr, FALSE, FALSE,
                                  reinterpret_cast<const wchar_t*>(name.utf16()));
    const DWORD error = ::GetLastError();
    if (!event) {
        qCWarning(lcInstance, "later copies cannot call this one (error %lu)", error);
        return false;
    }
    if (error == ERROR_ALREADY_EXISTS && !ownedByUs(event, m_userSid)) {
        qCWarning(lcInstance, "later copies cannot call this one: another account made its event");
        ::CloseHandle(event);
        return false;
    }
    m_event = event;
    auto* notifier = new QWinEventNotifier(event, context);
    m_notifier = notifier;
    QObject::connect(notifier, &QWinEventNotifier::activated, notifier,
                     [called = std::move(called)] { called(); });
    return true;
}

bool MutexInstanceLock::callRunningCopy()
{
    if (m_name.isEmpty())
        return false;
    const QString name = m_name + QLatin1String("-call");
    HANDLE event = ::OpenEventW(EVENT_MODIFY_STATE | READ_CONTROL, FALSE,
                                reinterpret_cast<const wchar_t*>(name.utf16()));
    if (!event)
        return false;
    const bool reached = ownedByUs(event, m_userSid);
    if (reached) {
        // Windows lets a program come to the front only when the one in front allows it; the
        // user has just answered this copy's message, so this copy is the one in front.
        ::AllowSetForegroundWindow(ASFW_ANY);
        ::SetEvent(event);
    }
    ::CloseHandle(event);
    return reached;
}

} // namespace platform
