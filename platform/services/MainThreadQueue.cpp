#include "platform/services/MainThreadQueue.h"

#include <utility>

namespace services {

void MainThreadQueue::Post(std::function<void()> event) {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(event));
}

void MainThreadQueue::Post(std::weak_ptr<const void> owner, std::function<void()> event) {
    Post([owner = std::move(owner), event = std::move(event)] {
        if (!owner.expired()) event();
    });
}

std::size_t MainThreadQueue::DrainEvents() {
    // Most frames have no event: return before making a batch (an empty deque allocates).
    {
        std::lock_guard lock(m_mutex);
        if (m_pending.empty()) return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_pending);
    }
    std::size_t ran = 0;
    try {
        // Each event is moved out before it runs, so a handler that destroys the object whose
        // event is running destroys nothing the queue still needs.
        while (!batch.empty()) {
            std::function<void()> event = std::move(batch.front());
            batch.pop_front();
            ++ran;
            if (event) event();
        }
    } catch (...) {
        // Put the rest back in front of anything posted meanwhile, so no event is lost.
        std::lock_guard lock(m_mutex);
        for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
            m_pending.push_front(std::move(*it));
        }
        throw;
    }
    return ran;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

void MainThreadQueue::Clear() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_pending);
    }
    // Destroyed outside the lock: an event's captures may post when they go.
}

}  // namespace services
