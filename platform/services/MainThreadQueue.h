#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace services {

/// Carries the services' callbacks to the main thread. A service posts from any thread; the engine
/// calls DrainEvents() at the start of every frame, so game handlers only ever run there, between
/// frames, never in the middle of an Update.
class MainThreadQueue {
  public:
    /// Any thread. Queues `event` for the next DrainEvents(); never runs it here.
    void Post(std::function<void()> event);

    /// Any thread. As Post(), but the event is dropped if `owner` has expired by the time it would
    /// run: an advert destroyed with events still queued must not call into a scene that is gone.
    void Post(std::weak_ptr<const void> owner, std::function<void()> event);

    /// Main thread, start of each frame. Runs, in posting order, the events posted before this
    /// call; events they post wait for the next drain. If an event throws, the ones after it stay
    /// queued. Returns how many ran. Must not be called from inside an event.
    std::size_t DrainEvents();

    /// Any thread. Events waiting for the next drain.
    std::size_t PendingCount() const;

    /// Any thread. Drops every waiting event unrun (a test's tear-down, so that nothing reaches
    /// the next test).
    void Clear();

  private:
    mutable std::mutex m_mutex;
    std::deque<std::function<void()>> m_pending;
};

}  // namespace services
