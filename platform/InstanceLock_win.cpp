#include "platform/InstanceLock.h"

#include "platform/Logging.h"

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

// The security id of the user this process runs as, as text ("S-1-5-21-..."); empty when unknown.
QString currentUserSid()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    const auto buffer = std::make_unique<char[]>(size ? size : 1);
    QString sid;
    wchar_t* text = nullptr;
    if (size && ::GetTokenInformation(token, TokenUser, buffer.get(), size, &size) &&
        ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        ::LocalFree(text);
    }
    ::CloseHandle(token);
    return sid;
}

// Whether the kernel object was made by the user this process runs as.
bool ownedByUs(HANDLE object, const QString& userSid)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                          nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, LocalFreer> freed(descriptor);
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(owner, &text))
        return false;
    const bool ours = QString::fromWCharArray(text) == userSid;
    ::LocalFree(text);
    return ours;
}

} // namespace

MutexInstanceLock::MutexInstanceLock(const QString& applicationId, const QString& userId)
{
    const QString user = userId.isEmpty() ? currentUserSid() : userId;
    if (!user.isEmpty())
        m_name = QLatin1String("Local\\") + applicationId + QLatin1Char('-') + user;
}

MutexInstanceLock::~MutexInstanceLock()
{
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
    HANDLE handle = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(m_name.utf16()));
    const DWORD error = ::GetLastError();
    if (!handle) {
        // ERROR_ACCESS_DENIED: another account's mutex of this name, which must not keep us out.
        qCWarning(lcInstance, "the single-instance lock could not be made (error %lu)", error);
        return Result::Unavailable;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        const bool ours = ownedByUs(handle, currentUserSid());
        ::CloseHandle(handle);
        if (ours)
            return Result::HeldByAnother;
        qCWarning(lcInstance, "a single-instance lock made by another account was ignored");
        return Result::Unavailable;
    }
    m_handle = handle;
    return Result::Acquired;
}

} // namespace platform
