#pragma once
// Faults injected under SQLite. Its unix file layer lets a program swap the system calls it
// makes (xSetSystemCall); while a SqliteFaults lives, stand-ins count every read and write the
// layer makes, fail the ones a test names with the error it names, or run an action (a kill)
// just before one, and pass the rest to the real calls. Main thread only; one at a time.
//
//   SqliteFaults faults;
//   faults.Fail(SqliteFaults::Call::Read, 3, EIO);   // the 3rd read from now fails once
//   PrefsDatabase db(folder);

#include <errno.h>
#include <sqlite3.h>
#include <sys/types.h>

#include <functional>
#include <stdexcept>

class SqliteFaults {
  public:
    enum class Call { Read, Write };

    SqliteFaults() {
        m_vfs = sqlite3_vfs_find("unix");
        if (!m_vfs || s_active) throw std::logic_error("SqliteFaults: no unix VFS, or nested");
        s_active = this;
        Swap("pread64", reinterpret_cast<sqlite3_syscall_ptr>(&Pread), s_pread);
        Swap("read", reinterpret_cast<sqlite3_syscall_ptr>(&ReadCall), s_read);
        Swap("pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite), s_pwrite);
        Swap("write", reinterpret_cast<sqlite3_syscall_ptr>(&WriteCall), s_write);
    }
    ~SqliteFaults() {
        for (const char* name : {"pread64", "read", "pwrite64", "write"})
            m_vfs->xSetSystemCall(m_vfs, name, nullptr);  // back to the real call
        s_active = nullptr;
    }
    SqliteFaults(const SqliteFaults&) = delete;
    SqliteFaults& operator=(const SqliteFaults&) = delete;

    /// Calls of that kind made so far.
    int Count(Call call) const { return Of(call).count; }
    /// From the `nth` call of that kind from now on (1 = the next), `times` calls fail with
    /// `error` (a negative `times`: every one from then on).
    void Fail(Call call, int nth, int error, int times = 1) {
        Plan& p = Of(call);
        p.failFrom = p.count + nth;
        p.failTimes = times;
        p.error = error;
    }
    /// Runs `action` just before the `nth` call of that kind from now (1 = the next).
    void Before(Call call, int nth, std::function<void()> action) {
        Plan& p = Of(call);
        p.actionAt = p.count + nth;
        p.action = std::move(action);
    }
    /// No more faults or actions; the counts go on.
    void Clear() {
        for (Plan* p : {&m_reads, &m_writes}) {
            p->failFrom = 0;
            p->actionAt = 0;
            p->action = nullptr;
        }
    }

  private:
    struct Plan {
        int count = 0;
        int failFrom = 0;  // 0: none
        int failTimes = 0;
        int error = 0;
        int actionAt = 0;  // 0: none
        std::function<void()> action;
    };

    Plan& Of(Call call) { return call == Call::Read ? m_reads : m_writes; }
    const Plan& Of(Call call) const { return call == Call::Read ? m_reads : m_writes; }

    void Swap(const char* name, sqlite3_syscall_ptr standIn, sqlite3_syscall_ptr& real) {
        real = m_vfs->xGetSystemCall(m_vfs, name);
        if (real) m_vfs->xSetSystemCall(m_vfs, name, standIn);
    }

    // True when this call is to fail (errno is set).
    static bool Next(Call call) {
        Plan& p = s_active->Of(call);
        const int n = ++p.count;
        if (n == p.actionAt && p.action) {
            auto action = std::move(p.action);
            p.actionAt = 0;
            action();
        }
        if (p.failFrom == 0 || n < p.failFrom) return false;
        if (p.failTimes >= 0 && n >= p.failFrom + p.failTimes) return false;
        errno = p.error;
        return true;
    }

    static ssize_t Pread(int fd, void* data, size_t size, off_t at) {
        if (Next(Call::Read)) return -1;
        return reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(s_pread)(fd, data, size,
                                                                                 at);
    }
    static ssize_t ReadCall(int fd, void* data, size_t size) {
        if (Next(Call::Read)) return -1;
        return reinterpret_cast<ssize_t (*)(int, void*, size_t)>(s_read)(fd, data, size);
    }
    static ssize_t Pwrite(int fd, const void* data, size_t size, off_t at) {
        if (Next(Call::Write)) return -1;
        return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(s_pwrite)(fd, data,
                                                                                        size, at);
    }
    static ssize_t WriteCall(int fd, const void* data, size_t size) {
        if (Next(Call::Write)) return -1;
        return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(s_write)(fd, data, size);
    }

    static inline SqliteFaults* s_active = nullptr;
    static inline sqlite3_syscall_ptr s_pread = nullptr, s_read = nullptr, s_pwrite = nullptr,
                                      s_write = nullptr;
    sqlite3_vfs* m_vfs = nullptr;
    Plan m_reads, m_writes;
};
