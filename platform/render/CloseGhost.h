#pragma once
// A panel that eases out as it closes, in picture only. The game switches the panel off at once
// (its controls and hit test are gone that frame); the renderer then draws a picture of it once
// more, sliding down `kDropUnits` and fading over `kSeconds` of the wall clock, so the close also
// plays while the game clock stands. Switching the panel on again ends its ghost.
//
// Nothing of the ghost is an object of the scene: the game, the hit test and the scenario runner
// see only the switched-off panel. The scene keeps the panels that are closing in CloseGhosts,
// which the renderer reads; a scene with none costs the renderer one look-up a frame.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace engine {

class CloseGhost : public Component {
  public:
    static constexpr float kSeconds = 0.2f;
    /// The distance the open ease rises, fallen again as the picture fades.
    static constexpr float kDropUnits = 28.0f;

    /// The wall-clock time of the last close.
    double closedAt() const { return m_closedAt; }
    /// Counts the closes, so the renderer can tell a new close from the one it drew.
    std::uint32_t closes() const { return m_closes; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    double m_closedAt = 0.0;
    std::uint64_t m_shownFrame = 0;  // the frame it was last switched on
    std::uint32_t m_closes = 0;
};

/// The scene's closing panels whose ghost may still be playing, in the order they closed.
class CloseGhosts : public SceneSystem {
  public:
    explicit CloseGhosts(Scene& /*scene*/) {}

    const std::vector<CloseGhost*>& closing() const { return m_closing; }
    /// Forgets the ghosts that have played out by the wall-clock time `now`.
    void Expire(double now);

  private:
    friend class CloseGhost;
    void Joined() { m_closing.reserve(++m_members); }  // so a close never allocates
    void Closed(CloseGhost& ghost);
    void Opened(CloseGhost& ghost);

    std::vector<CloseGhost*> m_closing;
    std::size_t m_members = 0;
};

}  // namespace engine
