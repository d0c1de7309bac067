#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace services {

/// A service's own screen drawn above the game: a canvas of its own, added to whichever scene is
/// active when it is first needed there, built once per scene and then only switched on and off.
/// The renderer draws it and the UI routes presses to it like any other canvas, so a window and
/// a windowless run show the same thing. It also ticks its owner once a frame, by unscaled time
/// (the game clock may be stopped while a service's screen is up). Main thread only.
class SceneOverlay {
  public:
    /// Builds the overlay's contents under its canvas (left switched off by the caller or not).
    using Builder = std::function<void(engine::GameObject& canvas)>;
    /// Called once a frame, in the frame's update, with the unscaled frame time.
    using Ticker = std::function<void(float unscaledDeltaSec)>;

    /// `name` names the canvas object; `sortingOrder` places it above the game's canvases.
    /// `activeScene` gives the scene to draw in (nullptr when none is loaded).
    SceneOverlay(std::string name, int sortingOrder, std::function<engine::Scene*()> activeScene,
                 Builder build, Ticker tick = {});
    /// Leaves the built canvas in its scene, inert.
    ~SceneOverlay();
    SceneOverlay(const SceneOverlay&) = delete;
    SceneOverlay& operator=(const SceneOverlay&) = delete;

    /// The canvas in the active scene, built there on first use; nullptr with no scene.
    engine::GameObject* Root();
    /// The canvas if it is already built in the active scene; never builds.
    engine::GameObject* Existing() const;
    /// The first object of that name under the canvas (built on first use), or nullptr.
    engine::GameObject* Find(std::string_view name);

    /// The scene's loader, for the app: the engine's active scene.
    static engine::Scene* EngineActiveScene();

  private:
    class Anchor;
    friend class Anchor;

    std::string m_name;
    int m_sortingOrder;
    std::function<engine::Scene*()> m_activeScene;
    Builder m_build;
    Ticker m_tick;
    engine::Scene* m_scene = nullptr;
    engine::GameObject* m_root = nullptr;
    Anchor* m_anchor = nullptr;
};

}  // namespace services
