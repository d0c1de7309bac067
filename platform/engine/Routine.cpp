#include "platform/engine/Routine.h"

#include <algorithm>
#include <array>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

// A class's first batch holds at least 4 frames and 4 KiB; each later batch is as large as all
// before it, so a count of routines rising during play reaches the system only a few times.
constexpr std::size_t kFirstBatch = 4;
constexpr std::size_t kFirstBatchBytes = 4096;

struct FreeNode {
    FreeNode* next;
};
// The frames of one size class: freed ones, then the untouched rest of the newest batch.
struct ClassPool {
    FreeNode* free = nullptr;
    unsigned char* next = nullptr;
    std::size_t left = 0;
    std::size_t made = 0;
};
std::array<ClassPool, kClasses> g_pools{};
std::size_t g_systemAllocations = 0;

// Keeps the scheduler from compacting its list while a step (which may start or stop routines)
// is running, also when the step throws.
struct IterationGuard {
    explicit IterationGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~IterationGuard() { --m_depth; }
    int& m_depth;
};

std::size_t ClassOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        ++g_systemAllocations;
        return ::operator new(size);
    }
    ClassPool& pool = g_pools[cls];
    if (FreeNode* n = pool.free) {
        pool.free = n->next;
        return n;
    }
    const std::size_t bytes = cls * kClassBytes;
    if (pool.left == 0) {
        const std::size_t count = std::max({kFirstBatch, kFirstBatchBytes / bytes, pool.made});
        ++g_systemAllocations;
        const std::size_t batchBytes = count * bytes;
        pool.next = static_cast<unsigned char*>(::operator new(batchBytes));
        pool.left = count;
        pool.made += count;
    }
    void* frame = pool.next;
    pool.next += bytes;
    --pool.left;
    return frame;
}

void RoutineFramePool::Free(void* p, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = g_pools[cls].free;
    g_pools[cls].free = n;
}

std::size_t RoutineFramePool::SystemAllocations() {
    return g_systemAllocations;
}

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineFramePool::Allocate(size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    RoutineFramePool::Free(p, size);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

RoutineScheduler::RoutineScheduler() {
    m_entries.reserve(256);
}
RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
    Entry e;
    e.handle = routine.Release();
    if (!e.handle) return;
    e.owner = &owner;
    e.name.assign(name);
    m_entries.push_back(std::move(e));
    Resume(m_entries.size() - 1);
    if (m_iterating == 0) Compact();
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // A routine that is executing is destroyed by Resume once it suspends.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.owner == &owner && e.name == name) Kill(e);
    }
    if (m_iterating == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].owner == &owner) Kill(m_entries[i]);
    }
    if (m_iterating == 0) Compact();
}

int RoutineScheduler::Count(const Component& owner, std::string_view name) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return !e.dead && e.owner == &owner && e.name == name;
    }));
}

int RoutineScheduler::Running() const {
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.dead; }));
}

void RoutineScheduler::Resume(std::size_t index) {
    // Entries may move while the step runs (a step can start routines): use the index only.
    Routine::Handle h = m_entries[index].handle;
    m_entries[index].running = true;
    {
        IterationGuard guard(m_iterating);
        h.resume();
    }
    Entry& e = m_entries[index];
    e.running = false;
    e.suspendedFrame = m_frame;
    e.suspendedSerial = m_phaseSerial;
    auto& promise = h.promise();
    e.remainingSec = promise.seconds;
    const std::exception_ptr error = promise.error;
    if (h.done() || e.dead) {
        e.dead = true;
        h.destroy();
        e.handle = {};
    }
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::ResumeAfterUpdate(float scaledDeltaSec) {
    ++m_phaseSerial;
    {
        IterationGuard guard(m_iterating);
        const std::size_t n = m_entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = m_entries[i];
            if (e.dead || e.suspendedFrame >= m_frame) continue;
            const RoutineWait wait = e.handle.promise().wait;
            if (wait == RoutineWait::Seconds) {
                e.remainingSec -= scaledDeltaSec;
                // A wait ends in the first frame at which its time has passed; the tolerance keeps
                // 0.05 s at exactly three 60 Hz frames despite float rounding.
                if (e.remainingSec > 1e-5f) continue;
            } else if (wait != RoutineWait::NextFrame) {
                continue;
            }
            Resume(i);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const unsigned long long serial = ++m_phaseSerial;
    {
        IterationGuard guard(m_iterating);
        const std::size_t n = m_entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = m_entries[i];
            if (e.dead || e.suspendedSerial >= serial) continue;
            if (e.handle.promise().wait != RoutineWait::EndOfFrame) continue;
            Resume(i);
        }
    }
    Compact();
}

void RoutineScheduler::BeginFrame() {
    ++m_frame;
}

void RoutineScheduler::Compact() {
    if (m_iterating != 0) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.dead && !e.running; });
}

void RoutineScheduler::Clear() {
    for (Entry& e : m_entries) {
        if (e.handle) e.handle.destroy();
    }
    m_entries.clear();
}

}  // namespace engine
