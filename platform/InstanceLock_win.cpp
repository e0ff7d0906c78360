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
    // Owned by this user and open to this user alone, whatever the process's default owner.
    const QString sddl = QStringLiteral("O:%1D:P(A;;GA;;;%1)").arg(m_userSid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (m_userSid.isEmpty() ||
        !::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<const wchar_t*>(sddl.utf16()), SDDL_REVISION_1, &descriptor, nullptr))
        descriptor = nullptr;
    const std::unique_ptr<void, LocalFreer> freed(descriptor);
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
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

} // namespace platform
