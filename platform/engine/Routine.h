#pragma once
// Routines: behaviour that pauses and resumes across frames, written as C++20 coroutines.
//
//     Routine LineScale() {
//         while (true) {
//             ...
//             co_await WaitSeconds{0.05f};   // scaled game time
//         }
//     }
//     StartRoutine("LineScale", LineScale());
//
// A routine belongs to the component that started it. Its first step runs inside StartRoutine.
// It then resumes, in start order, at the frame phase its await names (see Engine.h):
// NextFrame and WaitSeconds after Update, EndOfFrame after drawing. Stopping a routine by name,
// stopping all of a component's routines, or switching its object off destroys its frame; a
// routine that stops itself keeps running until its next await (or its end), then is destroyed.
// Coroutine frames come from a free list, so a routine that finishes gives its frame to the next
// one and a resumed step allocates nothing. Routines are main-thread only.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// How a suspended routine waits.
enum class RoutineWait { None, NextFrame, Seconds, EndOfFrame };

/// Resume in the next frame, after Update.
struct NextFrame {};
/// Resume once this many seconds of scaled game time have passed; stands still at time scale 0.
struct WaitSeconds {
    float seconds = 0.0f;
};
/// Resume at the end of this frame, after drawing.
struct EndOfFrame {};

/// The return type of a routine body. Move-only; hand it to Component::StartRoutine.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        float seconds = 0.0f;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) noexcept {
            wait = RoutineWait::NextFrame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) noexcept {
            wait = RoutineWait::Seconds;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(EndOfFrame) noexcept {
            wait = RoutineWait::EndOfFrame;
            return {};
        }

        /// Frames come from the routine frame pool (RoutineFramePool below).
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(m_handle, {}); }

  private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

/// Size-classed free lists for coroutine frames, taken from the system in growing batches.
/// Frames are never returned to the system, so the pool holds at most about twice the
/// high-water mark of concurrent routines.
class RoutineFramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;
    /// Batches (and frames too large to pool) taken from the system since start (for
    /// benchmarks and tests).
    static std::size_t SystemAllocations();
};

/// Runs the routines of one scene. Owned by the Scene; components reach it through
/// Component::StartRoutine and friends.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine and runs its first step now.
    void Start(Component& owner, std::string_view name, Routine routine);
    /// Ends every running routine of that name on that owner (others keep running).
    void Stop(const Component& owner, std::string_view name);
    /// Ends every routine of the owner.
    void StopAll(const Component& owner);
    /// Routines of that name still running on the owner.
    int Count(const Component& owner, std::string_view name) const;
    int Running() const;

    /// Frame phases (called by the frame loop only). `scaledDeltaSec` counts down waits.
    void ResumeAfterUpdate(float scaledDeltaSec);
    void ResumeEndOfFrame();
    /// A new frame begins: what suspends from now on waits for the frame after it.
    void BeginFrame();
    /// Destroys every routine (scene unload).
    void Clear();

  private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::string name;
        float remainingSec = 0.0f;
        unsigned long long suspendedFrame = 0;   // frame in which it last suspended
        unsigned long long suspendedSerial = 0;  // phase in which it last suspended
        bool dead = false;
        bool running = false;
    };
    void Resume(std::size_t index);
    void Kill(Entry& e);
    void Compact();

    std::vector<Entry> m_entries;
    unsigned long long m_frame = 1;
    unsigned long long m_phaseSerial = 1;
    int m_iterating = 0;
};

}  // namespace engine
