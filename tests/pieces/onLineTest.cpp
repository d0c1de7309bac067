/*
 * Moves a tagged trigger body onto a line, below it and away, and reads the marker's onBox flag to
 * see which contacts set or clear it. SetUp parks the body at height 6, clear of the line, and
 * MoveTo runs a few frames after each jump so that contacts are handled before the flag is read.
 */
#include "pieces/onLine.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/pieces/LineScene.h"

namespace {

// A still line at height 0 and a body that the test moves onto it and away.
class onLineTest : public LineScene {
  protected:
    void SetUp() override {
        LineScene::SetUp();
        Load({LineTemplate(4)});
        line = &Spawn(0, 0.0f);
        body = &scene().CreateObject("body");
        body->transform().SetPosition({0, 6, 0});
        // With gravity the body would drift from the height a test gave it.
        body->AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
        body->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.2f, 1.2f}).SetIsTrigger(true);
        Frames(2);
    }
    void MoveTo(float y) {
        body->transform().SetPosition({0, y, 0});
        Frames(3);
    }
    lineMove* line = nullptr;
    engine::GameObject* body = nullptr;
};

}  // namespace

TEST_F(onLineTest, BoxStandingOnTheLineIsSeenUntilItLeaves) {
    body->SetTag("box");
    MoveTo(0.0f);
    EXPECT_TRUE(line->Marker()->onBox);
    MoveTo(2.0f);  // up on the next line
    EXPECT_FALSE(line->Marker()->onBox);
}

TEST_F(onLineTest, BoxOnTheLineBelowIsNotOnThisOne) {
    body->SetTag("box");
    MoveTo(-2.0f);
    EXPECT_FALSE(line->Marker()->onBox);
}

TEST_F(onLineTest, OtherTagsChangeNothing) {
    body->SetTag("boxAdd");
    MoveTo(0.0f);
    EXPECT_FALSE(line->Marker()->onBox);
    // Set by hand, so a clear caused by the wrong tag leaving would show.
    line->Marker()->onBox = true;
    MoveTo(6.0f);
    EXPECT_TRUE(line->Marker()->onBox);
}
