/*
 * Runs the frame loop and owns the one loaded scene. Update and FinishFrame bracket a frame with
 * m_inFrame, and LoadScene reads that flag to choose between loading at once and leaving a name in
 * m_pendingLoad for FinishFrame. Engines form a stack through m_previous, with g_current as its
 * top, which SceneManager uses to find the engine.
 */
#include "platform/engine/Engine.h"

#include <cstdio>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : m_previous(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // The scene ends first, while Current() still returns an engine to anything its destruction
    // runs.
    m_scene.reset();
    if (g_current == this) g_current = m_previous;
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder, so names stay unique.
    for (auto& [existing, b] : m_builders) {
        if (existing == name) {
            b = std::move(builder);
            return;
        }
    }
    m_builders.emplace_back(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const {
    for (const auto& entry : m_builders)
        if (entry.first == name) return true;
    return false;
}

bool Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        std::fprintf(stderr, "[engine] no scene named \"%.*s\"\n", static_cast<int>(name.size()),
                     name.data());
        return false;
    }
    // Loading destroys the current scene, whose hooks may be running right now, so inside a frame
    // only the name is kept. A second request in the same frame overwrites the first.
    if (m_inFrame)
        m_pendingLoad.assign(name);
    else
        LoadNow(std::string(name));
    return true;
}

void Engine::LoadNow(const std::string& name) {
    ++m_sceneLoads;
    // The old scene is gone before the new one is made, so the two never exist together.
    m_scene.reset();
    for (const auto& [sceneName, builder] : m_builders) {
        if (sceneName != name) continue;
        m_scene = std::make_unique<Scene>(name);
        // The scope must be open before the builder adds objects, and it closes on return, after
        // the builder has finished.
        Scene::BuildScope scope(*m_scene);
        builder(*m_scene);
        return;
    }
}

void Engine::Step(float unscaledDeltaSec) {
    Update(unscaledDeltaSec);
    FinishFrame();
}

void Engine::Update(float unscaledDeltaSec) {
    m_inFrame = true;
    Time::BeginFrame(unscaledDeltaSec);
    if (m_scene) m_scene->BeginFrame();
    if (m_frameStart) m_frameStart();
    if (Scene* s = m_scene.get()) {
        s->RunStarts();
        s->RunInput();
        s->RunPhysics(Time::deltaTime(), Time::unscaledDeltaTime());
        s->RunStarts();
        s->RunUpdate();
        s->RunRoutinesAfterUpdate(Time::deltaTime());
        s->RunLateUpdate();
    }
}

void Engine::FinishFrame() {
    if (Scene* s = m_scene.get()) {
        if (m_draw) m_draw(*s);
        s->RunEndOfFrame();
    }
    Input::EndFrame();
    m_inFrame = false;
    if (!m_pendingLoad.empty()) {
        // Emptying the pending name here keeps the next frame from loading the scene again.
        const std::string name = std::exchange(m_pendingLoad, {});
        LoadNow(name);
    }
}

bool SceneManager::LoadScene(std::string_view name) {
    Engine* e = Engine::Current();
    return e && e->LoadScene(name);
}

Scene* SceneManager::ActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->activeScene() : nullptr;
}

}  // namespace engine
