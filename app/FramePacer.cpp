#include "app/FramePacer.h"

namespace app {

double FramePacer::WaitSec(double nowSec) {
    if (m_next < 0.0 || nowSec >= m_next) {
        // The first frame, or one that overran its slot: the next frame starts now.
        m_next = nowSec + m_period;
        return 0.0;
    }
    const double wait = m_next - nowSec;
    m_next += m_period;
    return wait;
}

}  // namespace app
