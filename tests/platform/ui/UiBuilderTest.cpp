/*
 * Builds small scenes through the ui builder functions and checks the objects and components that
 * come back. Each test starts with its own Scene and a CanvasRoot, hangs widgets under that canvas
 * and then reads their components or asks the scene's UISystem which button a point hits. No
 * frames are run, so what is checked is the state the builders leave at once.
 */
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

using namespace engine;

TEST(UiBuilder, CanvasRootRoutesPresses) {
    Scene scene("s");
    GameObject& c = ui::CanvasRoot(scene, "Canvas", 4);
    EXPECT_EQ(c.GetComponent<Canvas>()->sortingOrder, 4);
    EXPECT_NE(scene.FindSystem<UISystem>(), nullptr);
}

TEST(UiBuilder, ButtonHasBackgroundLabelAndHitArea) {
    Scene scene("s");
    GameObject& c = ui::CanvasRoot(scene, "Canvas");
    GameObject& b = ui::MakeButton(c, "ButtonStage", "STAGE", {0, -200}, {400, 120});
    ASSERT_NE(b.GetComponent<Button>(), nullptr);
    const Image* bg = b.GetComponent<Image>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->sprite.shape, SpriteShape::RoundRect);
    GameObject* label = b.FindChild("ButtonStageLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text(), "STAGE");
    // The button is 400 by 120 about (0, -200), so it covers x -200 to 200 and y -260 to -140. The
    // point lies just inside one corner, which shows that the whole rectangle takes presses.
    EXPECT_EQ(scene.System<UISystem>().HitTest({190, -145}), b.GetComponent<Button>());

    // The invisible style must leave out the Image, and an empty caption must leave no label child
    // behind.
    GameObject& touch =
        ui::MakeButton(c, "touchButton", "", {0, 0}, {720, 1280}, ui::ButtonStyle::Invisible());
    EXPECT_EQ(touch.GetComponent<Image>(), nullptr);
    EXPECT_EQ(touch.childCount(), 0u);
}

TEST(UiBuilder, VisiblePanelBlocksButtonsUnderItAndClearPanelDoesNot) {
    Scene scene("s");
    GameObject& c = ui::CanvasRoot(scene, "Canvas");
    GameObject& under = ui::MakeButton(c, "under", "", {0, 0}, {200, 100});
    GameObject& group = ui::Panel(c, "group", {0, 0}, {720, 1280}, Color::Clear());
    EXPECT_EQ(scene.System<UISystem>().HitTest({0, 0}), under.GetComponent<Button>());
    // Switched off so that the dimmer alone can be the reason for the next result.
    group.SetActive(false);
    ui::Panel(c, "dimmer", {0, 0}, {720, 1280}, Color::Bytes(0, 0, 0, 160));
    EXPECT_EQ(scene.System<UISystem>().HitTest({0, 0}), nullptr);
}

TEST(UiBuilder, LabelAndPictureCarryWhatTheyAreGiven) {
    Scene scene("s");
    GameObject& c = ui::CanvasRoot(scene, "Canvas");
    GameObject& l = ui::Label(c, "TextFloor", "12", {-130, 600}, {200, 80}, 64,
                              Color::Bytes(209, 0, 255), TextAlign::Left);
    const Text* t = l.GetComponent<Text>();
    EXPECT_EQ(t->text(), "12");
    EXPECT_EQ(t->fontSize, 64);
    EXPECT_EQ(t->color, Color::Bytes(209, 0, 255));
    EXPECT_EQ(t->align, TextAlign::Left);
    EXPECT_EQ(l.transform().localPosition(), (Vector3{-130, 600, 0}));
    EXPECT_EQ(l.GetComponent<RectTransform>()->size, (Vector2{200, 80}));

    GameObject& p = ui::Picture(c, "lock02", {SpriteShape::Lock}, {0, 0}, {64, 64});
    EXPECT_EQ(p.GetComponent<Image>()->sprite.shape, SpriteShape::Lock);
    // A picture lets presses through to what lies under it.
    EXPECT_FALSE(p.GetComponent<Image>()->raycastTarget);
}
