/*
 * Checks which of the mode's two shape sprites an object wears, decided by its name, and when it
 * takes it. Make builds a hidden object with either a UI image or a sprite renderer; the tests set
 * the sprites in GameManager, show the object and read its picture back through Shown.
 */
#include "screens/tessels.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/screens/panels/PanelFixture.h"

namespace {

class ModeShapeSprite : public PanelFixture {
  protected:
    engine::GameObject& Make(const char* name, bool ui) {
        engine::GameObject& o = Scene().CreateObject(name);
        // Hidden while it is put together, so the sprite is chosen when the test shows the object
        // and not before.
        o.SetActive(false);
        if (ui)
            o.AddComponent<engine::Image>();
        else
            o.AddComponent<engine::SpriteRenderer>();
        o.AddComponent<tessels>();
        return o;
    }
    static engine::Sprite Shown(engine::GameObject& o) {
        if (auto* r = o.GetComponent<engine::SpriteRenderer>()) return r->sprite;
        // Make gives each object one of the two components, so without a renderer there is an
        // image.
        return o.GetComponent<engine::Image>()->sprite;
    }
};

}  // namespace

TEST_F(ModeShapeSprite, BlackLShowsTheSmallShapeEveryOtherNameTheLarge) {
    GameManager::tessel = engine::Sprite::Mode(7, engine::SpriteSize::Small);
    GameManager::tesselL = engine::Sprite::Mode(7, engine::SpriteSize::Large);
    for (bool ui : {false, true}) {
        // The two names differ only in the case of the last letter, so the match has to be
        // case-sensitive.
        engine::GameObject& small = Make("blackL", ui);
        engine::GameObject& large = Make("blackl", ui);
        small.SetActive(true);
        large.SetActive(true);
        EXPECT_EQ(Shown(small), GameManager::tessel) << (ui ? "image" : "sprite");
        EXPECT_EQ(Shown(large), GameManager::tesselL) << (ui ? "image" : "sprite");
    }
}

TEST_F(ModeShapeSprite, AModeChangeShowsAtTheNextShowing) {
    GameManager::tesselL = engine::Sprite::Mode(2, engine::SpriteSize::Large);
    engine::GameObject& o = Make("shape", false);
    o.SetActive(true);
    // Changed while the object is showing: two frames later it still wears mode 2, and only hiding
    // and showing it brings mode 9.
    GameManager::tesselL = engine::Sprite::Mode(9, engine::SpriteSize::Large);
    Frames(2);
    EXPECT_EQ(Shown(o), engine::Sprite::Mode(2, engine::SpriteSize::Large));
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(Shown(o), GameManager::tesselL);
}
