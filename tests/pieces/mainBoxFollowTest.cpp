/*
 * Drives a mainBoxFollow through a small scene and compares the marker's local position with
 * canvas points worked out by hand. After moves the target, steps the engine one frame and returns
 * the marker's position; Near compares it and wants z to be exactly 0. The scene builder fills the
 * fixture's raw pointers, which stay owned by the scene.
 */
#include "pieces/mainBoxFollow.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::Vector3;

namespace {

// A camera 6 units tall each way (106⅔ screen units a world unit on the 720 × 1280 screen), a
// canvas, and a marker following a target.
class mainBoxFollowTest : public ::testing::Test {
  protected:
    // Twice orthographicSize is the height of the view, so changing the 6 in SetUp means changing
    // this 12.
    static constexpr float kPerUnit = 1280.0f / 12.0f;

    void SetUp() override {
        engine::Time::Reset();
        m_engine.RegisterScene("m", [this](engine::Scene& s) {
            cam = &s.CreateObject("Main Camera").AddComponent<engine::Camera>();
            cam->orthographicSize = 6.0f;
            cam->transform().SetPosition({0, 5, 0});
            canvas = &s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            target = &s.CreateObject("target");
            engine::GameObject& marker = s.CreateObject("marker", canvas);
            marker.AddComponent<engine::RectTransform>();
            follow = &marker.AddComponent<mainBoxFollow>();
            follow->target = target;
            follow->rectParent = canvas;
        });
        // Runs the builder above; the fixture's pointers are null until then.
        m_engine.LoadScene("m");
    }
    Vector3 After(Vector3 targetAt) {
        target->transform().SetPosition(targetAt);
        m_engine.Step(1.0f / 60.0f);
        return follow->transform().localPosition();
    }
    static void Near(Vector3 got, float x, float y) {
        EXPECT_NEAR(got.x, x, 1e-2f);
        EXPECT_NEAR(got.y, y, 1e-2f);
        EXPECT_EQ(got.z, 0.0f);
    }

    engine::Camera* cam = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* target = nullptr;
    mainBoxFollow* follow = nullptr;

  private:
    engine::Engine m_engine;
};

}  // namespace

TEST_F(mainBoxFollowTest, StandsOverTheTargetOnTheCanvas) {
    Near(After({0, 5, 0}), 0, 0);
    // Seen from the camera at (0, 5), the target is 1 unit right and 2 up, about (106.67, 213.33).
    Near(After({1, 7, 0}), kPerUnit, 2 * kPerUnit);
    Near(After({-3, 2, 4}), -3 * kPerUnit, -3 * kPerUnit);
}

// The camera stands at z 0, so z -1 is behind it. Screen y counts downwards: -426.67 measured from
// the middle at 640 gives 1066.67, while x gives -466.67 - 360 = -826.67.
TEST_F(mainBoxFollowTest, TargetBehindTheCameraTakesTheNegatedScreenPoint) {
    // Screen point (360 + 106⅔, 640 − 213⅓), negated, then read as a canvas point.
    Near(After({1, 7, -1}), -360 - (360 + kPerUnit), 640 + (640 - 2 * kPerUnit));
}

TEST_F(mainBoxFollowTest, PlacesItselfInItsParentRectangle) {
    engine::GameObject& panel = cam->scene().CreateObject("panel", canvas);
    panel.AddComponent<engine::RectTransform>().size = {200, 200};
    panel.transform().SetLocalPosition({100, 50, 0});
    follow->rectParent = &panel;
    Near(After({1, 7, 0}), kPerUnit - 100, 2 * kPerUnit - 50);
}

TEST_F(mainBoxFollowTest, FailedConversionPlacesItAtTheOrigin) {
    // Moves the marker off the origin first, so that the zeros below cannot be a leftover start
    // position.
    Near(After({1, 7, 0}), kPerUnit, 2 * kPerUnit);
    follow->rectParent = target;  // no canvas rectangle
    Near(After({1, 7, 0}), 0, 0);
    follow->rectParent = canvas;
    // The parent is valid again, which leaves the inactive camera as the only cause of failure.
    cam->gameObject().SetActive(false);
    Near(After({1, 7, 0}), 0, 0);
}
