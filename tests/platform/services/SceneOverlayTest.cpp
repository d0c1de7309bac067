/*
 * Checks that an overlay's canvas is built on first request, kept while the same scene is active
 * and built again for the next scene. The overlay asks a callback for the active scene, so the
 * tests switch scenes by changing a captured pointer and count builds and ticks through captured
 * counters.
 */
#include "platform/services/SceneOverlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiBuilder.h"

namespace services {
namespace {

TEST(SceneOverlay, BuildsOncePerSceneAndForgetsASceneThatWent) {
    auto first = std::make_unique<engine::Scene>("first");
    engine::Scene* active = first.get();
    int builds = 0;
    SceneOverlay overlay(
        "Over", 50, [&] { return active; },
        [&](engine::GameObject& canvas) {
            ++builds;
            engine::ui::Label(canvas, "label", "hi", {0, 0}, {100, 50}, 20);
        });
    EXPECT_EQ(overlay.Existing(), nullptr) << "nothing is built before it is needed";
    engine::GameObject* root = overlay.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(overlay.Root(), root);
    EXPECT_NE(overlay.Find("label"), nullptr);
    EXPECT_EQ(builds, 1);

    // The pointer is cleared right after the scene is freed, so the callback cannot hand Root() a
    // dangling address.
    first.reset();
    active = nullptr;
    EXPECT_EQ(overlay.Root(), nullptr);
    engine::Scene second("second");
    active = &second;
    EXPECT_EQ(overlay.Existing(), nullptr);
    ASSERT_NE(overlay.Find("label"), nullptr);
    EXPECT_EQ(&overlay.Find("label")->scene(), &second);
    EXPECT_EQ(builds, 2);
}

TEST(SceneOverlay, OutlivedOverlayLeavesItsCanvasInert) {
    engine::Scene scene("s");
    int ticks = 0;
    {
        SceneOverlay overlay(
            "Over", 50, [&] { return &scene; }, {}, [&](float) { ++ticks; });
        // Called for its effect: the canvas must be in the scene before the overlay is destroyed.
        overlay.Root();
    }
    scene.RunStarts();
    scene.RunUpdate();
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace services
