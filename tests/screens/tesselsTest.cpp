/*
 * Checks which picture a tessels component gives its object, whether a SpriteRenderer or an Image
 * draws it. Three tests set GameManager's static shapes and switch on an object built switched
 * off, since showing it is when the picture is chosen. The last goes from home through a run and
 * back on the scene's own objects.
 */
#include "screens/tessels.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/screens/PanelFixture.h"

namespace {

class ModeShapeSprite : public PanelFixture {
  protected:
    // Switches the object off before tessels is added, so that a test can still set the sprite or
    // the shapes before the first showing.
    engine::GameObject& Make(const char* name, bool ui) {
        engine::GameObject& o = Scene().CreateObject(name);
        o.SetActive(false);
        if (ui)
            o.AddComponent<engine::Image>();
        else
            o.AddComponent<engine::SpriteRenderer>();
        o.AddComponent<tessels>();
        return o;
    }
    // Expects one of the two renderers on the object; the Image is the fallback.
    static engine::Sprite Shown(engine::GameObject& o) {
        if (auto* r = o.GetComponent<engine::SpriteRenderer>()) return r->sprite;
        return o.GetComponent<engine::Image>()->sprite;
    }
};

}  // namespace

TEST_F(ModeShapeSprite, BlackLShowsTheSmallShapeEveryOtherNameTheLarge) {
    GameManager::tessel = engine::Sprite::Mode(7, engine::SpriteSize::Small);
    GameManager::tesselL = engine::Sprite::Mode(7, engine::SpriteSize::Large);
    for (bool ui : {false, true}) {
        // The two names differ only in the case of the last letter, so this also pins a
        // case-sensitive match.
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
    // Mode 9 is set while the object is showing, so two frames later it still has mode 2;
    // switching it off and on brings 9.
    GameManager::tesselL = engine::Sprite::Mode(9, engine::SpriteSize::Large);
    Frames(2);
    EXPECT_EQ(Shown(o), engine::Sprite::Mode(2, engine::SpriteSize::Large));
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(Shown(o), GameManager::tesselL);
}

TEST_F(ModeShapeSprite, BeforeTheGameHasAShapeTheAuthoredPictureStays) {
    GameManager::tessel = {};
    GameManager::tesselL = {};
    engine::GameObject& o = Make("shape", true);
    o.GetComponent<engine::Image>()->sprite = engine::Sprite::Mode(1, engine::SpriteSize::Large);
    o.SetActive(true);
    EXPECT_EQ(Shown(o), engine::Sprite::Mode(1, engine::SpriteSize::Large));
}

TEST_F(ModeShapeSprite, TheHomeTitleAndTheScoreShowTheChosenModesShape) {
    EXPECT_EQ(Shown(Object("titleShape")), engine::Sprite::Mode(1, engine::SpriteSize::Large));
    GameManager::tfs[3] = 50;  // mode 4 open
    CloseDailyBonus();
    Reopen("startPanel");
    ASSERT_TRUE(Press("ButtonEndless"));
    ASSERT_TRUE(Press("ButtonEndlessMode04"));
    Frames(3);
    EXPECT_EQ(Shown(Object("blackL")), engine::Sprite::Mode(4, engine::SpriteSize::Small));
    // The run ends; home comes back wearing the mode's shape.
    GameManager::state = StateCode::kEndlessGameOver;
    // Writing the state runs nothing by itself; this frame lets the game react before the button
    // is pressed.
    Frames(1);
    ASSERT_TRUE(Press("goverButton"));
    EXPECT_TRUE(IsActive("titleShape"));
    EXPECT_EQ(Shown(Object("titleShape")), engine::Sprite::Mode(4, engine::SpriteSize::Large));
}
