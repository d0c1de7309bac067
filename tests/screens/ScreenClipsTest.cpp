// The screens' own motions: panels easing open, the floor's pop and the record notices.

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "tests/screens/PanelFixture.h"

namespace {

class ScreenClips : public PanelFixture {
  protected:
    engine::Vector3 At(const char* name) { return Object(name).transform().localPosition(); }
    float Scale(const char* name) { return Object(name).transform().localScale().x; }
};

}  // namespace

TEST_F(ScreenClips, PanelsEaseIntoPlaceWithinAQuarterSecondAndAnswerAtOnce) {
    struct Case {
        const char* panel;
        const char* card;     // what eases: the panel itself, or the card on a modal's veil
        const char* control;  // pressed in the panel's first frame
    };
    CloseDailyBonus();  // the panels open over the home screen
    const Case cases[] = {{"MoreGamesPanel", "MoreGamesCard", "ButtonMoreGamesClose"},
                          {"panelBoost", "panelBoostCard", "ButtonBoostClose"},
                          {"contiPanel", "contiPanel", "ButtonContiNo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const engine::Vector3 rest = At(c.card);
        Object(c.panel).SetActive(true);
        EXPECT_LT(At(c.card).y, rest.y);  // starts below its place, rising
        EXPECT_GT(At(c.card).y, rest.y - 48);
        Seconds(0.25);
        EXPECT_EQ(At(c.card), rest);
        EXPECT_FLOAT_EQ(Scale(c.card), 1);

        // Reopened and closed in its first frame: the press answers, the panel is back in place.
        Object(c.panel).SetActive(false);
        Object(c.panel).SetActive(true);
        Frames(1);
        ASSERT_TRUE(Press(c.control));
        EXPECT_FALSE(IsActive(c.panel));
        EXPECT_EQ(At(c.card), rest);
        EXPECT_FLOAT_EQ(Scale(c.card), 1);
    }
}

TEST_F(ScreenClips, TheFloorPopsWhenItChangesAndSettlesWithinAQuarterSecond) {
    CloseDailyBonus();
    Reopen("startPanel");
    ASSERT_TRUE(Press("ButtonEndless"));
    ASSERT_TRUE(Press("ButtonEndlessMode01"));
    Seconds(4);
    ASSERT_EQ(GameManager::state, StateCode::kEndlessPlay);
    ASSERT_EQ(TextOf("TextFloor"), "1F");
    EXPECT_FLOAT_EQ(Scale("TextFloor"), 1);  // no pop for the first showing
    GameManager::floor = 2;
    Frames(3);
    EXPECT_GT(Scale("TextFloor"), 1.1f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Scale("TextFloor"), 1);
    Frames(10);
    EXPECT_FLOAT_EQ(Scale("TextFloor"), 1);  // the same text does not pop again
}

TEST_F(ScreenClips, ARecordStrikesItsLaserOnceAndTheBonusBannerGoes) {
    GameManager::gamemode = 1;
    gm().GoHome();
    GameManager::floor = 30;
    GameManager::state = StateCode::kEndlessGameOver;
    Frames(1);
    ASSERT_TRUE(IsActive("newRecordText"));
    ASSERT_TRUE(IsActive("TopBonusPanel"));
    EXPECT_EQ(Plays("lineLaserSE"), 0);
    Seconds(1);
    EXPECT_EQ(Plays("lineLaserSE"), 1);
    EXPECT_FLOAT_EQ(Scale("newRecordText"), 1);
    Seconds(3.5);
    EXPECT_FALSE(IsActive("TopBonusPanel"));  // its text's animation ends with Destroy
    EXPECT_TRUE(IsActive("newRecordText"));
    EXPECT_EQ(Plays("lineLaserSE"), 1);
}

TEST_F(ScreenClips, TheStageClearOffersItsAdvertHalfASecondAfterItOpens) {
    GameManager::stage = 3;
    GameManager::state = StateCode::kStageCleared;
    Frames(1);
    ASSERT_TRUE(IsActive("stClearPanel"));
    EXPECT_FALSE(IsActive("stClearAdsButton"));
    Seconds(0.4);
    EXPECT_FALSE(IsActive("stClearAdsButton"));
    Seconds(0.2);
    EXPECT_TRUE(IsActive("stClearAdsButton"));
}
