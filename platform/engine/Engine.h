#pragma once
// The frame loop and scene loading.
//
// One frame, in this order (Engine::Step):
//   1. the game clock begins the frame (Time::BeginFrame: scaled = unscaled × timeScale)
//   2. the frame-start hook: service events (advert callbacks and the like) are delivered
//   3. Start of components enabled since the last frame
//   4. input: scene systems act on this frame's pointer and key events (UI presses)
//   5. physics: scene systems step by the scaled time and deliver buffered trigger events
//   6. Start of components enabled during 3–5
//   7. Update of every started, active and enabled component, in attach order
//   8. routines waiting for the next frame or whose timed wait has passed, in start order
//   9. LateUpdate, in attach order
//  10. the draw hook
//  11. routines waiting for the end of the frame
//  12. this frame's input is dropped; a scene load asked for during the frame happens now
// Nothing here reads the wall clock: the caller passes each frame's duration.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Scene.h"

namespace engine {

class Engine {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (the last one made that is still alive).
    static Engine* Current();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Outside a frame the scene loads now; inside one, at the frame's end. The old scene's
    /// objects all end; class-level state is untouched. Returns false for an unknown name.
    bool LoadScene(std::string_view name);
    Scene* activeScene() const { return m_scene.get(); }
    /// Scene loads carried out so far (a reload of the same scene counts too).
    std::uint64_t sceneLoads() const { return m_sceneLoads; }

    /// Runs one frame of the given wall-clock length.
    void Step(float unscaledDeltaSec);
    /// Step in two halves, for a frame updated before it can be drawn (a window's first,
    /// updated while the window opens): Update runs 1–9, FinishFrame 10–12. Nothing may come
    /// between them but a change of draw hook.
    void Update(float unscaledDeltaSec);
    void FinishFrame();

    void SetFrameStartHook(std::function<void()> hook) { m_frameStart = std::move(hook); }
    void SetDrawHook(std::function<void(Scene&)> hook) { m_draw = std::move(hook); }

  private:
    void LoadNow(const std::string& name);

    std::vector<std::pair<std::string, SceneBuilder>> m_builders;
    std::unique_ptr<Scene> m_scene;
    std::string m_pendingLoad;
    bool m_inFrame = false;
    std::uint64_t m_sceneLoads = 0;
    std::function<void()> m_frameStart;
    std::function<void(Scene&)> m_draw;
    Engine* m_previous = nullptr;
};

/// Scene loading as game code asks for it.
class SceneManager {
  public:
    static bool LoadScene(std::string_view name);
    static Scene* ActiveScene();
};

}  // namespace engine
