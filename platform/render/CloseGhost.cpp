#include "platform/render/CloseGhost.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

void CloseGhost::Awake() {
    scene().System<CloseGhosts>().Joined();
}

void CloseGhost::OnEnable() {
    m_shownFrame = Time::frameCount();
    scene().System<CloseGhosts>().Opened(*this);
}

void CloseGhost::OnDisable() {
    // Only a panel that was on screen for a frame, and only when the panel itself went off (not
    // this component, not the scene going away).
    if (scene().unloading() || gameObject().activeInHierarchy()) return;
    if (Time::frameCount() <= m_shownFrame) return;
    m_closedAt = Time::unscaledTime();
    ++m_closes;
    scene().System<CloseGhosts>().Closed(*this);
}

void CloseGhosts::Closed(CloseGhost& ghost) {
    Opened(ghost);  // a second close starts its ghost again, last in order
    m_closing.push_back(&ghost);
}

void CloseGhosts::Opened(CloseGhost& ghost) {
    m_closing.erase(std::remove(m_closing.begin(), m_closing.end(), &ghost), m_closing.end());
}

void CloseGhosts::Expire(double now) {
    std::erase_if(m_closing, [now](const CloseGhost* g) {
        return now - g->closedAt() >= static_cast<double>(CloseGhost::kSeconds);
    });
}

}  // namespace engine
