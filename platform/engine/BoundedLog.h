#pragma once
// A record of calls that keeps only the newest ones, for the recording fakes of a headless run:
// an hour of play must not grow them without end. Every entry gets a sequence number (0 for the
// first ever recorded), so a reader can ask for what came since it last looked and learn how
// many of those were already forgotten.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class BoundedLog {
  public:
    /// Entries kept by default: far more than any test looks back on, a few hundred KiB at most.
    static constexpr std::size_t kDefaultCapacity = 1024;

    explicit BoundedLog(std::size_t capacity = kDefaultCapacity)
        : m_capacity(std::max<std::size_t>(capacity, 2)) {}

    /// Records an entry. When the log is full the older half is forgotten at once, so adding
    /// stays cheap and at most `capacity` entries are ever kept. The first entry makes room for
    /// all of them, so a log in use never grows during play.
    void Add(T entry) {
        if (m_entries.capacity() == 0) m_entries.reserve(m_capacity);
        if (m_entries.size() >= m_capacity) {
            const std::size_t drop = m_capacity / 2;
            m_entries.erase(m_entries.begin(),
                            m_entries.begin() + static_cast<std::ptrdiff_t>(drop));
            m_first += drop;
        }
        m_entries.push_back(std::move(entry));
    }

    /// The kept entries, oldest first.
    const std::vector<T>& Entries() const { return m_entries; }
    /// Entries ever recorded: also the sequence number the next one gets.
    std::uint64_t Total() const { return m_first + m_entries.size(); }
    /// Sequence number of Entries().front().
    std::uint64_t FirstKept() const { return m_first; }
    /// Forgets the kept entries; sequence numbers go on counting.
    void Clear() {
        m_first = Total();
        m_entries.clear();
    }

    /// The kept entries numbered `sequence` or later, and how many of those were forgotten.
    struct Since {
        typename std::vector<T>::const_iterator begin, end;
        std::uint64_t forgotten = 0;
    };
    Since From(std::uint64_t sequence) const {
        if (sequence >= Total()) return {m_entries.end(), m_entries.end(), 0};
        if (sequence < m_first) return {m_entries.begin(), m_entries.end(), m_first - sequence};
        return {m_entries.begin() + static_cast<std::ptrdiff_t>(sequence - m_first),
                m_entries.end(), 0};
    }

  private:
    std::size_t m_capacity;
    std::uint64_t m_first = 0;
    std::vector<T> m_entries;
};

}  // namespace engine
