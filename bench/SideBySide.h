#pragma once
// A frame measured side by side with a bare SDL2 frame: each call times the frame, counts its
// heap calls, then times one bare frame, so `x_bare` (the frame's CPU time over the bare
// frame's) compares two things measured under the same load.

#include <benchmark/benchmark.h>

#include "bench/BareFrame.h"
#include "bench/HeapCalls.h"

namespace bench {

class SideBySide {
  public:
    bool ok() const { return m_bare.ok(); }

    /// One frame drawn by `frame`, then one bare frame.
    template <class Fn>
    void Frame(Fn&& frame) {
        const long long h = HeapCalls();
        double t = ThreadCpuSec();
        frame();
        m_frameSec += ThreadCpuSec() - t;
        m_heap += HeapCalls() - h;
        t = ThreadCpuSec();
        m_bare.Draw();
        m_bareSec += ThreadCpuSec() - t;
    }
    /// A bare frame outside the measure (its renderer warmed up).
    void WarmUp() { m_bare.Draw(); }

    /// heap/frame, frame_us and x_bare over the frames measured.
    void Report(benchmark::State& state) const {
        const double frames = static_cast<double>(state.iterations());
        if (frames <= 0) return;
        state.counters["heap/frame"] = static_cast<double>(m_heap) / frames;
        state.counters["frame_us"] = m_frameSec / frames * 1e6;
        state.counters["x_bare"] = m_bareSec > 0 ? m_frameSec / m_bareSec : 0;
    }

  private:
    BareFrame m_bare;
    long long m_heap = 0;
    double m_frameSec = 0, m_bareSec = 0;
};

}  // namespace bench
