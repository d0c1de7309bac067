/*
 * Checks that an effect tagged fx takes the mode's large sprite when shown, that another tag
 * leaves its picture alone, and that either kind switches its object off once spent, provided the
 * game clock runs.
 */
#include "screens/particle.h"

#include "tests/screens/PanelFixture.h"

namespace {

class ModeEffect : public PanelFixture {
  protected:
    engine::GameObject& Make(const char* tag) {
        engine::GameObject& o = Scene().CreateObject("effect");
        // The tag and the particle settings must be in place before the object is shown, since the
        // sprite is expected to be right straight after SetActive(true).
        o.SetActive(false);
        o.SetTag(tag);
        auto& fx = o.AddComponent<engine::ParticleSystem>();
        fx.sprite = {engine::SpriteShape::Circle};
        // Emission for 0.2 s and a life of 0.3 s leave nothing after about 0.5 s, so two frames
        // are too few and one second is enough.
        fx.durationSec = 0.2f;
        fx.startLifetimeSec = 0.3f;
        o.AddComponent<particle>();
        return o;
    }
};

}  // namespace

TEST_F(ModeEffect, AnFxEffectWearsTheModesShapeAndSwitchesOffWhenSpent) {
    GameManager::tesselL = engine::Sprite::Mode(6, engine::SpriteSize::Large);
    engine::GameObject& o = Make("fx");
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<engine::ParticleSystem>()->sprite, GameManager::tesselL);
    Frames(2);
    EXPECT_TRUE(o.activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(ModeEffect, AnyOtherEffectKeepsItsOwnPictureButStillSwitchesOff) {
    GameManager::tesselL = engine::Sprite::Mode(6, engine::SpriteSize::Large);
    engine::GameObject& o = Make("bteffect");
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<engine::ParticleSystem>()->sprite,
              engine::Sprite{engine::SpriteShape::Circle});
    Seconds(1.0);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(ModeEffect, ASpentEffectWaitsWhileTheClockIsStopped) {
    engine::GameObject& o = Make("fx");
    o.SetActive(true);
    engine::Time::timeScale = 0.0f;
    Seconds(2.0);
    EXPECT_TRUE(o.activeSelf());
}
