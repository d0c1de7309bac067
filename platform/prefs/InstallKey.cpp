#include "platform/prefs/InstallKey.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/prefs/PrefsSupport.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

static_assert(InstallKey::kSize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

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
        m_fd = -1;
        return rc;
    }

  private:
    int m_fd;
};

bool ReadAll(int fd, unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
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
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

InstallKey::~InstallKey() {
    sodium_memzero(m_bytes.data(), m_bytes.size());
}

std::optional<InstallKey> InstallKey::Load(const fs::path& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open the key file", path, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) Fail("cannot read the key file", path, errno);

    InstallKey key;
    if (info.st_size == static_cast<off_t>(kSize) &&
        ReadAll(file.Get(), key.m_bytes.data(), kSize)) {
        if ((info.st_mode & 077) != 0 && ::fchmod(file.Get(), 0600) == 0) {
            prefs_detail::Log("the key file " + path.string() +
                              " was readable by others; it is now owner-only (0600)");
        }
        return key;
    }
    file.Close();
    const fs::path aside = prefs_detail::MoveAside(path);
    prefs_detail::Log("the key file " + path.string() + " is damaged (" +
                      std::to_string(info.st_size) + " bytes, expected " + std::to_string(kSize) +
                      "); it was moved to " + aside.string());
    return std::nullopt;
}

InstallKey InstallKey::Create(const fs::path& path) {
    InstallKey key;
    randombytes_buf(key.m_bytes.data(), kSize);

    // Written under a temporary name, then linked into place: readers never see a partial key,
    // and link() refuses to replace a key file that another process made meanwhile.
    const fs::path temp = path.string() + ".new-" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    FileHandle file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.Get() < 0) Fail("cannot create the key file", temp, errno);
    const bool written = ::fchmod(file.Get(), 0600) == 0 &&
                         WriteAll(file.Get(), key.m_bytes.data(), kSize) &&
                         ::fsync(file.Get()) == 0 && file.Close() == 0;
    if (!written) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot write the key file", temp, error);
    }

    const int linked = ::link(temp.c_str(), path.c_str());
    const int error = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        if (error == EEXIST) {
            if (auto existing = Load(path)) return std::move(*existing);
        }
        Fail("cannot put the key file in place at", path, error);
    }
    SyncFolder(path.parent_path());
    return key;
}

}  // namespace engine
