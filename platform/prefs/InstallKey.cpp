/*
 * Loads, creates and cleans up the file that holds the install key. Read separates three outcomes:
 * a key, no file, and a file of the wrong size; I/O errors are thrown instead. Load builds on it
 * by moving a damaged file away. Create writes a private temporary file, named after the process
 * id, and links it to the final name, falling back on Load when another process got there first.
 * RemoveLeftovers uses the same name pattern to find temporary files whose process is gone.
 */
#include "platform/prefs/InstallKey.h"

#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/prefs/PrefsSupport.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The key goes to the XChaCha20-Poly1305 cipher, so a size that differs from the cipher's must
// stop the build.
static_assert(InstallKey::kSize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

// Owns one descriptor and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same number twice.
class FileHandle {
  public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return m_fd; }
    /// Closes now, reporting the error a late write-back failure would give.
    int Close() {
        const int rc = ::close(m_fd);
        // Cleared even when close fails: the number may soon belong to another file, which the
        // destructor must not close.
        m_fd = -1;
        return rc;
    }

  private:
    int m_fd;
};

// 0 when all `size` bytes were read, else the error (a file that ends early reads as EIO).
int ReadAll(int fd, unsigned char* data, std::size_t size) {
    while (size > 0) {
        // A read may return less than asked: after 20 of 32 bytes, the loop moves on by 20 and
        // asks for the other 12.
        const ssize_t n = InstallKey::Calls().read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Keeps the error number in the exception as a code, so a caller can tell an I/O error from other
// failures without parsing text.
[[noreturn]] void FailRead(const std::string& what, const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

std::string TemporaryPrefix(const fs::path& path) {
    return path.filename().string() + ".new-";
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a new directory entry durable.
void SyncFolder(const fs::path& folder) {
    // An empty folder means the path was a bare file name, hence ".". Failure is ignored because
    // the key is already in place by then; just its survival of a power cut is at stake.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

InstallKey::~InstallKey() {
    // sodium_memzero is not optimised away as a plain memset before destruction could be. Moving a
    // key copies its array, so the moved-from object still holds the bytes until this runs.
    sodium_memzero(m_bytes.data(), m_bytes.size());
}

InstallKey::SystemCalls& InstallKey::Calls() {
    // ::open is variadic and does not fit the two-argument pointer, so a lambda wraps it; ::read
    // fits as it is.
    static SystemCalls calls{[](const char* path, int flags) { return ::open(path, flags); },
                             ::read};
    return calls;
}

InstallKey::Found InstallKey::Read(const fs::path& path) {
    FileHandle file(Calls().open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // ENOENT alone counts as "no key file". Treating another error, such as a refused
        // permission, as absence could lead a caller to make a new key and lose what the old one
        // enciphered.
        if (errno == ENOENT) return {};
        FailRead("cannot open the key file", path, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) FailRead("cannot read the key file", path, errno);
    // The size is checked on the open descriptor before any byte is read: a 31-byte file gives
    // wrongSize 31 and no key.
    if (info.st_size != static_cast<off_t>(kSize)) {
        return {.key = std::nullopt, .wrongSize = static_cast<std::uintmax_t>(info.st_size)};
    }

    InstallKey key;
    if (const int error = ReadAll(file.Get(), key.m_bytes.data(), kSize))
        FailRead("cannot read the key file", path, error);
    // 077 selects the group and other bits: 0644 leaves 044 and is tightened, 0600 leaves 0. If
    // fchmod fails, the key is still returned, without the log line.
    if ((info.st_mode & 077) != 0 && ::fchmod(file.Get(), 0600) == 0) {
        prefs_detail::Log("the key file " + path.string() +
                          " was readable by others; it is now owner-only (0600)");
    }
    return {.key = std::move(key), .wrongSize = std::nullopt};
}

void InstallKey::SetAside(const fs::path& path, std::uintmax_t size) {
    const fs::path aside = prefs_detail::MoveAside(path);
    prefs_detail::Log("the key file " + path.string() + " is damaged (" + std::to_string(size) +
                      " bytes, expected " + std::to_string(kSize) + "); it was moved to " +
                      aside.string());
}

std::optional<InstallKey> InstallKey::Load(const fs::path& path) {
    Found found = Read(path);
    // A damaged file ends as nullopt, just like a missing one, since Found holds no key in either
    // case.
    if (found.wrongSize) SetAside(path, *found.wrongSize);
    return std::move(found.key);
}

void InstallKey::RemoveLeftovers(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string prefix = TemporaryPrefix(path);
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        pid_t pid = 0;
        const char* digits = name.c_str() + prefix.size();
        const char* end = name.c_str() + name.size();
        const auto parsed = std::from_chars(digits, end, pid);
        // The rest of the name must be one positive number: "12a" stops before the end and is
        // skipped. Zero or a negative pid would make kill() address process groups.
        if (parsed.ec != std::errc() || parsed.ptr != end || pid <= 0) continue;
        // A start that is creating its key right now keeps its file.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM) continue;
        // Signal 0 just tests whether the process exists, and EPERM means it does under another
        // user, so files reaching this line have no running owner.
        if (::unlink(entry.path().c_str()) == 0) {
            prefs_detail::Log("removed " + entry.path().string() +
                              ", left by a start that was stopped while it made the key");
        }
    }
}

InstallKey InstallKey::Create(const fs::path& path) {
    InstallKey key;
    randombytes_buf(key.m_bytes.data(), kSize);

    // Written under a temporary name, then linked into place: readers never see a partial key,
    // and link() refuses to replace a key file that another process made meanwhile.
    const fs::path temp = path.parent_path() / (TemporaryPrefix(path) + std::to_string(::getpid()));
    ::unlink(temp.c_str());
    FileHandle file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.Get() < 0) Fail("cannot create the key file", temp, errno);
    // The order matters: the mode is set before the key is written, and the data is synced before
    // the name is linked, so the final name never points at unsaved bytes. The first failure skips
    // the rest and leaves its errno.
    const bool written = ::fchmod(file.Get(), 0600) == 0 &&
                         WriteAll(file.Get(), key.m_bytes.data(), kSize) &&
                         ::fsync(file.Get()) == 0 && file.Close() == 0;
    if (!written) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot write the key file", temp, error);
    }

    const int linked = ::link(temp.c_str(), path.c_str());
    // Saved at once because the unlink below may overwrite errno.
    const int error = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        // Another process linked its key first, so that one is used and this one is wiped. If that
        // file turns out damaged, Load sets it aside and the call still fails with EEXIST.
        if (error == EEXIST) {
            if (auto existing = Load(path)) return std::move(*existing);
        }
        Fail("cannot put the key file in place at", path, error);
    }
    SyncFolder(path.parent_path());
    return key;
}

}  // namespace engine
