/*
 * Turns presses gathered between frames into one flag per frame.
 */
#include "platform/services/BackKey.h"

namespace services {

void BackKey::BeginFrame() {
    m_thisFrame = m_pending;
    m_pending = false;
}

}  // namespace services
