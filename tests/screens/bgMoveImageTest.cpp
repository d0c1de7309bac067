/*
 * Checks one drifting background shape: it starts below the camera, rises while its picture spins,
 * and starts again from below once past the top. The fixture takes the shape from the pool and
 * switches it on, which draws its random position, size, speeds and direction, so tests switch it
 * off and on for new values. Some tests stop the clock through the time scale, which the base
 * fixture restores afterwards.
 */
#include "screens/bgMoveImage.h"

#include "platform/render/SpriteRenderer.h"
#include "run/ObjectPooler.h"
#include "tests/screens/PanelFixture.h"

namespace {

// One pooled background shape, handed out as the run flow hands them out.
class BackgroundShape : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The mode's sprite must be in place before the shape is switched on, as it is what the
        // shape should wear.
        GameManager::tesselL = engine::Sprite::Mode(5, engine::SpriteSize::Large);
        shape = ObjectPooler::SharedInstance->GetPooledObject("bgmove");
        ASSERT_NE(shape, nullptr);
        shape->SetActive(true);
    }
    bgMoveImage& move() { return *shape->GetComponent<bgMoveImage>(); }
    float CameraY() { return Object("Main Camera").transform().position().y; }
    float Y() { return shape->transform().position().y; }

    // Borrowed from the pool; the fixture does not free it.
    engine::GameObject* shape = nullptr;
};

}  // namespace

TEST_F(BackgroundShape, StartsBelowTheCameraWithValuesInTheirRanges) {
    // The values are random, so the ranges are checked over 200 fresh starts.
    for (int i = 0; i < 200; ++i) {
        shape->SetActive(false);
        shape->SetActive(true);
        const engine::Vector3 p = shape->transform().position();
        ASSERT_GE(p.x, -3.0f);
        ASSERT_LE(p.x, 3.0f);
        // The rise's first step runs as it starts, one frame's worth above the start.
        ASSERT_NEAR(p.y,
                    CameraY() - bgMoveImage::kSpan + move().riseSpeed * engine::Time::deltaTime(),
                    1e-4f);
        ASSERT_EQ(p.z, bgMoveImage::kDepth);
        ASSERT_TRUE(move().spinDir == 1 || move().spinDir == -1);
        ASSERT_GE(move().size, 0.5f);
        ASSERT_LE(move().size, 2.0f);
        ASSERT_GE(move().riseSpeed, 0.5f);
        ASSERT_LE(move().riseSpeed, 1.5f);
        ASSERT_GE(move().spinSpeed, 5.0f);
        ASSERT_LE(move().spinSpeed, 15.0f);
        ASSERT_EQ(shape->transform().localScale().x, move().size);
        ASSERT_EQ(shape->transform().localScale().y, move().size);
    }
}

TEST_F(BackgroundShape, BothSpinDirectionsOccur) {
    int up = 0, down = 0;
    for (int i = 0; i < 100; ++i) {
        shape->SetActive(false);
        shape->SetActive(true);
        (move().spinDir == 1 ? up : down) += 1;
    }
    // With even odds about 50 of the 100 starts fall on each side, so 10 is a loose bound that
    // still catches a fixed direction.
    EXPECT_GT(up, 10);
    EXPECT_GT(down, 10);
}

TEST_F(BackgroundShape, WearsTheLargeShapeOfTheCurrentMode) {
    EXPECT_EQ(move().im->GetComponent<engine::SpriteRenderer>()->sprite, GameManager::tesselL);
}

TEST_F(BackgroundShape, RisesByItsSpeedAndOnlyThePictureSpins) {
    const float y = Y();
    const float turn = move().im->transform().localRotationZ();
    // Sixty frames make one second, so a speed of 1.2 should lift the shape by about 1.2.
    Frames(60);
    EXPECT_NEAR(Y() - y, move().riseSpeed * 1.0f, 0.05f);
    // The rotation belongs to the child picture, and the shape itself stays upright.
    EXPECT_EQ(shape->transform().localRotationZ(), 0.0f);
    EXPECT_NEAR(move().im->transform().localRotationZ() - turn,
                move().spinSpeed * float(move().spinDir), 0.5f);
}

TEST_F(BackgroundShape, StandsStillWhileTheClockIsStopped) {
    engine::Time::timeScale = 0.0f;
    // One frame passes before the starting values are read, so they are taken with the clock
    // already stopped.
    Frames(1);
    const float y = Y();
    const float turn = move().im->transform().localRotationZ();
    Frames(120);
    EXPECT_EQ(Y(), y);
    EXPECT_EQ(move().im->transform().localRotationZ(), turn);
}

TEST_F(BackgroundShape, AtTheTopItStartsAgainBelowWithNewValues) {
    // With the clock stopped the shape cannot rise by itself, so it stays exactly on the limit
    // where the test puts it.
    engine::Time::timeScale = 0.0f;
    Frames(1);
    // Exactly 8 above the camera is not yet past it.
    engine::Vector3 p = shape->transform().position();
    p.y = CameraY() + bgMoveImage::kSpan;
    shape->transform().SetPosition(p);
    Frames(3);
    EXPECT_FLOAT_EQ(Y(), CameraY() + bgMoveImage::kSpan);
    EXPECT_TRUE(shape->activeSelf());

    const float size = move().size, rise = move().riseSpeed, spin = move().spinSpeed;
    // Past the top (the camera may move a little in a frame, so clearly past it).
    p.y = CameraY() + bgMoveImage::kSpan + 0.5f;
    shape->transform().SetPosition(p);
    engine::Time::timeScale = 1.0f;
    Frames(1);
    EXPECT_TRUE(shape->activeSelf());
    // Allows for the first step of the new rise: at most 1.5 a second, or 0.025 in one frame, far
    // less than the 0.5 margin.
    EXPECT_LT(Y(), CameraY() - bgMoveImage::kSpan + 0.5f);
    // Fails only if all three values are unchanged, so a single one drawn alike by chance does no
    // harm.
    EXPECT_FALSE(size == move().size && rise == move().riseSpeed && spin == move().spinSpeed);
}

TEST_F(BackgroundShape, TheRunHandsOutTenWhenItsCountdownEnds) {
    GameManager::state = StateCode::kEndlessAsked;
    Frames(1);
    // Just over three seconds carries the run past its countdown, when the shapes are handed out.
    Seconds(3.1);
    const auto shapes = Scene().FindGameObjectsWithTag("bgmove");
    EXPECT_EQ(shapes.size(), 10u);
    for (engine::GameObject* s : shapes) {
        EXPECT_GE(s->transform().position().x, -3.0f);
        EXPECT_LE(s->transform().position().x, 3.0f);
        EXPECT_EQ(s->transform().position().z, bgMoveImage::kDepth);
    }
}
