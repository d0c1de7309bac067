/*
 * Calls the box controller's methods directly on a box held still at the origin, with lines and
 * base lines placed where its upward ray or its triggers meet them. The ray picks the colour of a
 * new face and the pieces to hint at; the triggers record the last line landed on, which the check
 * for the second item reads afterwards. Results are read from the faces, the item controls and the
 * static run state. That state carries over from one step to the next, so the cases within a test
 * set it again before each call.
 */
#include "pieces/boxMove.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/pieces/FaceScene.h"

using namespace StateCode;
using engine::Color;
using engine::GameObject;

namespace {

class BoxMoveTest : public FaceScene {
  protected:
    void SetUp() override {
        FaceScene::SetUp();
        // The box stands still where each case puts it.
        box->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        box->transform().SetPosition({0, 0, 0});
        itemButton = &scene->CreateObject("ButtonItem01");
        itemText = &scene->CreateObject("TextItem01");
        // Starts hidden while the button starts shown, so a hint is seen as the two changing
        // places.
        itemText->SetActive(false);
        controller->itemB01 = itemButton;
        controller->itemB01text = itemText;
    }
    GameObject* faces[4] = {};
    GameObject* itemButton = nullptr;
    GameObject* itemText = nullptr;

    // Index k holds the face of kind k + 1. The array is null until this has run, so a test that
    // uses it directly calls this first.
    void Faces() {
        faces[0] = controller->box2;
        faces[1] = controller->box4;
        faces[2] = controller->box9;
        faces[3] = controller->box16;
    }
    // Gives the kind of the one visible face, 0 when none is visible and -1 when several are. With
    // kinds 1 and 2 both on, the result goes from 1 to -1, and further faces keep it there.
    int Shown() {
        Faces();
        int shown = 0;
        for (int k = 0; k < 4; ++k)
            if (faces[k]->activeSelf()) shown = shown ? -1 : k + 1;
        return shown;
    }
    // A collider tagged `tag` on an object of its own.
    engine::Collider2D& Tagged(const char* tag, GameObject* parent = nullptr) {
        GameObject& o = scene->CreateObject(tag, parent);
        o.SetTag(tag);
        return o.AddComponent<engine::BoxCollider2D>(engine::Vector2{7.0f, 0.4f});
    }
};

}  // namespace

TEST_F(BoxMoveTest, BoxSetActiveShowsOnlyTheFaceOfThatKindUnrotated) {
    Faces();
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        // Tilted beforehand, so that the zero rotation below must come from showing the face.
        faces[kind - 1]->transform().SetLocalRotationZ(30);
        controller->BoxSetActive(kind);
        EXPECT_EQ(Shown(), kind);
        EXPECT_EQ(faces[kind - 1]->transform().localRotationZ(), 0.0f);
    }
    // A kind outside 1 to 4 changes nothing, so the face of kind 4 from the end of the loop stays.
    for (int kind : {0, 5, -1}) {
        controller->BoxSetActive(kind);
        EXPECT_EQ(Shown(), 4) << kind;
    }
}

TEST_F(BoxMoveTest, NewFaceTakesTheColourOfThePieceTwoUnitsAbove) {
    GameObject& line = MakeLine<box9Move>("box9", 2.0f);
    // Piece 3 stands at x 0, over the ray that starts 2 units above the box.
    auto& piece = PieceOf<box9Move>(line, 3);
    piece.bcolor = Color::Bytes(0, 200, 120);
    controller->BoxSetActive(3);
    auto& face = FaceOf<box9>("box9");
    EXPECT_EQ(SpriteOf(face.black05Oj).color, piece.bcolor);

    // A piece of another kind than the face: the face keeps its colour.
    GameObject& other = MakeLine<box4Move>("box4", 2.0f);
    // Only the four-slot line is left above the box. Its red must not reach the nine-slot face,
    // which keeps the colour it took before.
    line.SetActive(false);
    PieceOf<box4Move>(other, 3).bcolor = Color::Red();
    controller->BoxSetActive(3);
    EXPECT_EQ(SpriteOf(face.black05Oj).color, piece.bcolor);

    // Nothing above: unchanged.
    other.SetActive(false);
    controller->BoxSetActive(4);
    auto& face16 = FaceOf<box16>("box16");
    // Painted by hand after the face is shown, so any colour written by the second call would be
    // noticed.
    face16.SetColor(Color::Black());
    controller->BoxSetActive(4);
    EXPECT_EQ(SpriteOf(face16.black01Oj).color, Color::Black());
}

// Met or stayed on: a box resting on a surface lands even when the box never left it.
TEST_F(BoxMoveTest, LandingCountsOnlyWhileTheBoxFallsOrRests) {
    auto& body = *box->GetComponent<engine::Rigidbody2D>();
    // One contact: the tag of the surface, the box's vertical speed on meeting it, and whether
    // that counts as a landing.
    struct Case {
        const char* tag;
        float vy;
        bool lands;
    };
    const Case cases[] = {
        {"line", 3.0f, false},      {"line", -2.0f, true},   {"baseline", 0.0f, true},
        {"firstline", -0.5f, true}, {"lineC", -1.0f, false}, {"boxAdd", -1.0f, false},
        {"baseline", 0.5f, false},  {"line", 4e-7f, true},  // at rest, solver noise
        {"line", 0.02f, false}};
    for (const bool stay : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(stay ? "stay " : "enter ") + c.tag + " " +
                         std::to_string(c.vy));
            // Both hold the previous landing, so without clearing them a case that must not land
            // would still look landed.
            GameManager::online = 0;
            controller->lastLine = nullptr;
            body.SetVelocity({0, c.vy});
            engine::Collider2D& surface = Tagged(c.tag);
            if (stay)
                controller->OnTriggerStay2D(surface);
            else
                controller->OnTriggerEnter2D(surface);
            EXPECT_EQ(GameManager::online, c.lands ? 1 : 0);
            EXPECT_EQ(controller->lastLine, c.lands ? &surface : nullptr);
        }
    }
}

TEST_F(BoxMoveTest, LeavingABaseLineShowsTheNextFaceAndClearsEverySlotFlag) {
    for (int k = 1; k <= 16; ++k) GameManager::inblack[k] = 1;
    GameObject& base = MakeBaseLine(3, 0);
    // The base line carries the kind of the next face, here 3, and leaving it is what brings that
    // face up.
    controller->OnTriggerExit2D(ColliderOf(base));
    EXPECT_EQ(Shown(), 3);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(GameManager::inblack[k], 0) << k;

    // Other tags leaving change nothing.
    GameManager::inblack[5] = 1;
    controller->OnTriggerExit2D(Tagged("line"));
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(GameManager::inblack[5], 1);
}

TEST_F(BoxMoveTest, CheckLineOnAllowsItemTwoOnlyOnAnOrdinaryLineWithARunningBar) {
    // The box stood on the first platform from the first step: make it a box that has not
    // touched a line yet.
    controller->lastLine = nullptr;
    // Neither 0 nor 1, so an unchanged 7 proves that the check wrote nothing.
    GameManager::checkitem02 = 7;
    controller->CheckLineOn();
    EXPECT_EQ(int(GameManager::checkitem02), 7);  // no line touched yet

    GameObject& line = MakeLine<box4Move>("box4", 6.0f);
    auto& mover = *line.GetComponent<lineMove>();
    engine::Collider2D& surface = *line.GetChild(1)->GetComponent<engine::BoxCollider2D>();
    // The check starts from the collider last landed on and finds the line's tag and bar from
    // there, so setting this field stands in for a landing.
    controller->lastLine = &surface;
    mover.lineScaleOn = true;
    controller->CheckLineOn();
    EXPECT_EQ(int(GameManager::checkitem02), 1);
    mover.lineScaleOn = false;
    controller->CheckLineOn();
    EXPECT_EQ(int(GameManager::checkitem02), 0);

    mover.lineScaleOn = true;
    // The bar is still marked as running, so the refusal comes from the tag alone.
    line.SetTag("lineC");
    controller->CheckLineOn();
    EXPECT_EQ(int(GameManager::checkitem02), 0);

    controller->lastLine = &ColliderOf(MakeBaseLine(2, 0));
    // Set to 1 first, because the check before left 0 and an untouched value would pass.
    GameManager::checkitem02 = 1;
    controller->CheckLineOn();
    EXPECT_EQ(int(GameManager::checkitem02), 0);
}

TEST_F(BoxMoveTest, ItemOneCheckNeedsAHundredDiamonds) {
    GameObject& line = MakeLine<box4Move>("box4", 2.0f);
    (void)line;
    // A marker value: with 99 diamonds the check stops before writing it, and with exactly 100 it
    // goes through.
    GameManager::checkitem01 = 5;
    GameManager::dia = 99;
    controller->CheckItmeDia();
    EXPECT_EQ(int(GameManager::checkitem01), 5);
    EXPECT_TRUE(itemButton->activeSelf());
    GameManager::dia = 100;
    controller->CheckItmeDia();
    EXPECT_EQ(int(GameManager::checkitem01), 1);
}

TEST_F(BoxMoveTest, ItemOneHintMarksEveryPieceOfTheLineAbove) {
    GameObject& line = MakeLine<box16Move>("box16", 2.0f);
    GameManager::dia = 500;
    controller->CheckItmeDia();
    EXPECT_EQ(int(GameManager::checkitem01), 1);
    // The ray meets one piece, but the hint is given to all four on that line.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(int(PieceOf<box16Move>(line, k).item01), 1) << k;
    EXPECT_FALSE(itemButton->activeSelf());
    EXPECT_TRUE(itemText->activeSelf());
}

TEST_F(BoxMoveTest, ItemOneRayThatMeetsABaseLineOrNothingGivesNoHint) {
    GameManager::dia = 500;
    // An empty ray leaves this 1 as it is, while a base line overwrites it with 0. Starting from 1
    // tells the two outcomes apart.
    GameManager::checkitem01 = 1;
    controller->CheckItmeDia();  // nothing above
    EXPECT_EQ(int(GameManager::checkitem01), 1);

    MakeBaseLine(1, 0, 1.5f);
    controller->CheckItmeDia();
    EXPECT_EQ(int(GameManager::checkitem01), 0);
    EXPECT_TRUE(itemButton->activeSelf());
    EXPECT_FALSE(itemText->activeSelf());
}

TEST_F(BoxMoveTest, HintOnAPieceOfAnotherNameStillSwitchesTheItemControls) {
    GameObject& line = MakeLine<box4Move>("box4", 2.0f);
    GameObject& piece = *line.GetChild(4);
    // The ray still meets this piece, but under this name no piece of the line gets marked. The
    // item check and the controls go on as if one had.
    piece.SetName("box4 (5)");
    GameManager::dia = 100;
    controller->CheckItmeDia();
    EXPECT_EQ(int(GameManager::checkitem01), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(int(PieceOf<box4Move>(line, k).item01), 0) << k;
    EXPECT_FALSE(itemButton->activeSelf());
    EXPECT_TRUE(itemText->activeSelf());
}
