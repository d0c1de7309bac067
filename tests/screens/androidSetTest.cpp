/*
 * Checks the exit panel behind the back key and the links to the other games. Fakes stand behind
 * both: one counts quit requests, the other lists the store pages opened. A key press takes effect
 * when a frame runs, so each Back is followed by Frames before the panel is looked at.
 */
#include "screens/androidSet.h"

#include <gtest/gtest.h>

#include "config/ServiceIds.h"
#include "platform/services/FakeAppControl.h"
#include "platform/services/FakeStoreOpener.h"
#include "platform/services/Services.h"
#include "screens/SetUI.h"
#include "tests/support/ServicesFixture.h"

namespace {

class BackKey : public ServicesFixture {};

}  // namespace

TEST_F(BackKey, OpensTheExitPanelDuringPlayAndAgainChangesNothing) {
    GameManager::state = StateCode::kEndlessPlay;
    EXPECT_FALSE(IsActive("AppOver"));
    Frames(5);
    EXPECT_FALSE(IsActive("AppOver")) << "no key, no panel";
    Back();
    Frames(1);
    EXPECT_TRUE(IsActive("AppOver"));
    // A second press neither toggles the panel shut nor counts as a wish to quit.
    Back();
    Frames(1);
    EXPECT_TRUE(IsActive("AppOver"));
    EXPECT_EQ(App().QuitRequests(), 0);
}

TEST_F(BackKey, StayClosesThePanelAndExitQuits) {
    Back();
    Frames(1);
    ASSERT_TRUE(Press("ButtonAppStay"));
    EXPECT_FALSE(IsActive("AppOver"));
    EXPECT_EQ(App().QuitRequests(), 0);
    Back();
    Frames(1);
    ASSERT_TRUE(Press("ButtonAppExit"));
    EXPECT_EQ(App().QuitRequests(), 1);
}

TEST_F(BackKey, PanelStaysShutWhenTheKeyIsNotPressedAgain) {
    Back();
    Frames(1);
    ASSERT_TRUE(Press("ButtonAppStay"));
    // Several frames would show a key press that was not used up and opened the panel again.
    Frames(3);
    EXPECT_FALSE(IsActive("AppOver"));
}

TEST(SetUI_, LinkOpensTheNthOtherGameAndNothingOutsideOneToFive) {
    services::FakeStoreOpener store;
    services::Services::SetStore(&store);
    SetUI links;
    // Tries -1, 0 and 6 around the valid 1 to 5; the exact list below leaves no room for an extra
    // page.
    for (int n = -1; n <= 6; ++n) links.Link(n);
    // The service holds a pointer to the local fake, so it must be cleared before the fake goes
    // out of scope.
    services::Services::SetStore(nullptr);
    const auto& ids = ServiceIds::kOtherGamePackageIds;
    EXPECT_EQ(store.Opened(), (std::vector<std::string>{ids.begin(), ids.end()}));
}

class MoreGames : public ServicesFixture {};

TEST_F(MoreGames, PanelOpensFromHomeAndItsLinksOpenTheStorePages) {
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonMoreGames"));
    EXPECT_TRUE(IsActive("MoreGamesPanel"));
    ASSERT_TRUE(Press("ButtonLink03"));
    ASSERT_TRUE(Press("ButtonLink05"));
    // Links count from 1 and the array from 0, so link 3 opens entry 2.
    EXPECT_EQ(Store().Opened(),
              (std::vector<std::string>{std::string(ServiceIds::kOtherGamePackageIds[2]),
                                        std::string(ServiceIds::kOtherGamePackageIds[4])}));
    ASSERT_TRUE(Press("ButtonMoreGamesClose"));
    EXPECT_FALSE(IsActive("MoreGamesPanel"));
}
