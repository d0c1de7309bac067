/*
 * Checks the three items a player can buy from the wallet during a run, mostly by pressing the
 * controls of the real scene. Item 1 costs 200 and holds the bars, item 2 costs 50 and holds them
 * for ten seconds, and item 3 costs 500 and halves the game speed for thirty. A purchase lowers
 * the stored total at once, while the shown wallet counts towards it over later frames, so the
 * tests read Stored() for the money and dia for the display. The last test kills a child process
 * before each write of a purchase in turn, to show that it is stored whole or not at all.
 */
#include "run/PlayItems.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameHost.h"
#include "app/Options.h"
#include "pieces/boxMove.h"
#include "pieces/lineMove.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/PrefsDatabase.h"
#include "run/ObjectPooler.h"
#include "tests/platform/prefs/PrefsTestSupport.h"
#include "tests/run/WalletFixture.h"
#include "tests/support/SqliteFaults.h"

using namespace StateCode;

namespace {

// A player past the first floors, with the item tutorial done, in endless play; and one
// ordinary line whose piece has landed (its bar running) to watch what the items do to bars.
class Items : public WalletGame {
  protected:
    void Seed() override {
        // 11 is just enough: ItemMarks below sees the items still locked at 10.
        engine::SecurePrefs::SetInt("tf", 11);
        // This key is loaded as itemTutoDone. While it is 0 the tutorial would come first and hold
        // back the jump.
        engine::SecurePrefs::SetInt("slo", 1);
    }
    void SetUp() override {
        WalletGame::SetUp();
        // A failed assertion in the base's SetUp only returns from that function, so without this
        // check the code below would run without a scene.
        if (HasFatalFailure()) return;
        StartEndlessPlay();
        engine::GameObject* o = ObjectPooler::SharedInstance->GetPooledObject("line4");
        ASSERT_NE(o, nullptr);
        line = o->GetComponent<lineMove>();
        line->Reset();
        o->transform().SetPosition({0, 40, 0});
        o->SetActive(true);
        // Does what a landing does to the line: it sets the bar running. The bar tests need that,
        // since a bar that is already still could not show a stop.
        line->NotMove();
        ASSERT_TRUE(line->lineScaleOn);
        // The box last landed on that line, as far as the item checks can tell.
        for (std::size_t i = 0; i < o->childCount(); ++i)
            if (o->GetChild(i)->CompareTag("line"))
                Object("boxMove").GetComponent<boxMove>()->lastLine =
                    o->GetChild(i)->GetComponent<engine::Collider2D>();
        // Both flags at 1 mean that the items may be used where the box stands. Opening the panel
        // judges item 2 again from lastLine, which is why lastLine is set above as well.
        GameManager::checkitem01 = 1;
        GameManager::checkitem02 = 1;
    }
    // Goes through the real control, so it needs a state of play. A failed assertion in here ends
    // only this helper, and the calling test runs on.
    void OpenPanel() {
        ASSERT_TRUE(Press("ButtonItems"));
        ASSERT_TRUE(IsActive("PanelItems"));
    }

    lineMove* line = nullptr;
};

}  // namespace

TEST_F(Items, PanelOpensOnlyInPlayAndStopsTheClockUntilClosed) {
    for (int code : {kHome, kEndlessCountdown, kEndlessContinueOffer, kStageCountdown,
                     kStageContinueOffer, kEndlessGameOver}) {
        GameManager::state = code;
        // Called directly, so that the refusal is that of UseItems itself and does not depend on
        // whether the control is shown in that state.
        gm().items.UseItems();
        EXPECT_FALSE(IsActive("PanelItems")) << code;
        EXPECT_EQ(engine::Time::timeScale, 1.0f) << code;
    }
    GameManager::state = kStagePlay;
    gm().items.UseItems();
    EXPECT_TRUE(IsActive("PanelItems"));
    gm().items.PanelItemsOff();

    GameManager::state = kEndlessPlay;
    const int sounds = Plays("itmesOnSE");
    OpenPanel();
    EXPECT_EQ(Plays("itmesOnSE"), sounds + 1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    ASSERT_TRUE(Press("ButtonItemsClose"));
    EXPECT_FALSE(IsActive("PanelItems"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(Items, ShortWalletRefusesWithTheFailSoundAndTheRedMark) {
    struct Case {
        const char* button;
        int wallet;
    };
    // Each wallet is one short of the price: 200, 50 and 500.
    const Case cases[] = {{"ButtonItem01", 199}, {"ButtonItem02", 49}, {"ButtonItem03", 499}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetWallet(c.wallet);
        // A refusal leaves the red mark on, so it is cleared for each case; otherwise the second
        // and third could pass on the mark of the first.
        Object("subRed").SetActive(false);
        OpenPanel();
        const int fails = Plays("boxDeadSE");
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(Plays("boxDeadSE"), fails + 1);
        EXPECT_TRUE(IsActive("subRed"));
        EXPECT_EQ(Stored(), c.wallet);
        EXPECT_EQ(int(GameManager::dia), c.wallet);
        EXPECT_TRUE(IsActive("PanelItems"));
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        EXPECT_FLOAT_EQ(float(GameManager::allspeed), 1.0f);
        EXPECT_FALSE(IsActive("TextItem01"));  // the hint comes only with a purchase
        // A refusal also leaves the panel open and the clock stopped, so both are put back before
        // the next case.
        gm().items.PanelItemsOff();
    }
}

TEST_F(Items, ItemNotUsableWhereTheBoxStandsOnlyPlaysTheFailSound) {
    // Enough for either item, so only the flags can refuse. The red mark must then stay off, as it
    // belongs to a short wallet.
    SetWallet(1000);
    OpenPanel();
    // Cleared after the panel is open, because opening it lets the box judge again and could set
    // them back to 1.
    GameManager::checkitem01 = 0;
    GameManager::checkitem02 = 0;
    for (const char* button : {"ButtonItem01", "ButtonItem02"}) {
        const int fails = Plays("boxDeadSE");
        ASSERT_TRUE(Press(button));
        EXPECT_EQ(Plays("boxDeadSE"), fails + 1) << button;
    }
    EXPECT_FALSE(IsActive("subRed"));
    EXPECT_EQ(Stored(), 1000);
    EXPECT_TRUE(line->lineScaleOn);
    EXPECT_TRUE(IsActive("PanelItems"));
}

TEST_F(Items, OpeningThePanelLetsTheBoxJudgeWhereItStands) {
    // The box last stood on the watched line, whose bar runs: item 2 may be used there.
    auto* controller = Object("boxMove").GetComponent<boxMove>();
    engine::GameObject* surface = nullptr;
    for (engine::GameObject* child : line->gameObject().children())
        if (child->CompareTag("line")) surface = child;
    ASSERT_NE(surface, nullptr);
    controller->lastLine = surface->GetComponent<engine::Collider2D>();
    // Cleared first, so that a 1 afterwards can only come from opening the panel.
    GameManager::checkitem02 = 0;
    OpenPanel();
    EXPECT_EQ(int(GameManager::checkitem02), 1);
}

TEST_F(Items, SlowMotionWithExactlyItsPriceRunsThirtySecondsOfPlay) {
    // The exact price must be accepted: 500 goes to 0, where 499 is refused above.
    SetWallet(500);
    OpenPanel();
    const int buttons = Plays("buttonSE");
    ASSERT_TRUE(Press("ButtonItem03"));
    EXPECT_EQ(Plays("buttonSE"), buttons + 1);
    EXPECT_EQ(Stored(), 0);
    EXPECT_FLOAT_EQ(float(GameManager::allspeed), 0.5f);
    EXPECT_NEAR(GameManager::countItem2, 30.0f, 1.0f / 60 + 1e-4f);  // its first step ran
    EXPECT_TRUE(IsActive("TextItem03"));
    EXPECT_FALSE(IsActive("ButtonItem03"));
    EXPECT_FALSE(IsActive("PanelItems"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    Frames(2);
    // A little under 30 seconds is left after these frames, and the display drops the fraction
    // instead of rounding up.
    EXPECT_EQ(TextOf("TextItem03"), "0:29");

    Seconds(10);
    // The item panel stops its timer with the clock.
    gm().items.UseItems();
    const float left = GameManager::countItem2;
    Frames(120);
    // Exact equality is right here: with the time scale at 0 nothing at all is taken from the
    // timer in those 120 frames.
    EXPECT_EQ(GameManager::countItem2, left);
    gm().items.PanelItemsOff();

    // 10 and 19.9 seconds of play make 29.9, just short of the thirty; the 0.2 that follow pass
    // the end. The frames spent in the panel do not count.
    Seconds(19.9);
    EXPECT_FLOAT_EQ(float(GameManager::allspeed), 0.5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(float(GameManager::allspeed), 1.0f);
    EXPECT_FALSE(IsActive("TextItem03"));
    EXPECT_EQ(gm().RoutineCount(PlayItems::kSlowRoutine), 0);
    FinishCounts();
    EXPECT_EQ(int(GameManager::dia), 0);
}

TEST_F(Items, AFailEndsTheSlowMotion) {
    SetWallet(600);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem03"));
    Seconds(1);
    // About 29 seconds are left on the timer, so only the change of state can end the effect in
    // the next frame.
    GameManager::state = kEndlessFail;
    Frames(1);
    EXPECT_FLOAT_EQ(float(GameManager::allspeed), 1.0f);
    EXPECT_FALSE(IsActive("TextItem03"));
    EXPECT_EQ(gm().RoutineCount(PlayItems::kSlowRoutine), 0);
}

// 250 pays for item 2 (leaving 200) and for item 1 (leaving 0), and the third purchase must be
// refused. Were the price checked against the shown wallet, which lags behind, that one could go
// through and the total would fall below zero.
TEST_F(Items, PurchasesCloseTogetherPayFromTheTotalNotTheShownWallet) {
    SetWallet(250);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem02"));
    EXPECT_EQ(Stored(), 200);
    EXPECT_TRUE(IsActive("subingRed"));
    ASSERT_GT(int(GameManager::dia), 200);  // the count has only begun
    // Item 2's purchase closed the panel, so it is opened again for the next one.
    gm().items.UseItems();
    ASSERT_TRUE(Press("ButtonItem01"));
    EXPECT_EQ(Stored(), 0);
    gm().items.UseItems();
    const int fails = Plays("boxDeadSE");
    ASSERT_TRUE(Press("ButtonItem01"));  // the shown wallet still says otherwise
    EXPECT_EQ(Plays("boxDeadSE"), fails + 1);
    EXPECT_EQ(Stored(), 0);
    gm().items.PanelItemsOff();
    // In each frame the stored total equals the shown wallet plus what the counts still have to
    // apply, which is negative for a spend: with 200 stored and 240 shown, -40 is pending. The
    // bound of 1000 keeps a count that never ends from hanging the test; the check after the loop
    // then fails.
    for (int n = 0; WalletCount::Running() > 0 && n < 1000; ++n) {
        Frames(1);
        ASSERT_GE(int(GameManager::dia), 0);
        ASSERT_EQ(Stored(), int(GameManager::dia) + WalletCount::Pending());
    }
    EXPECT_EQ(int(GameManager::dia), 0);
    Frames(1);
    EXPECT_FALSE(IsActive("subingRed"));
}

TEST_F(Items, BankingDuringASpendStoresTheTotalOfBoth) {
    SetWallet(300);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem02"));
    Frames(3);
    // Banked while the spend is still being counted: 300 - 50 + 100 = 350. Storing the shown
    // wallet plus 100 would give back the part of the price not yet counted down.
    gm().items.AddDia(100);
    EXPECT_EQ(Stored(), 350);
    EXPECT_EQ(Stored(), int(GameManager::dia) + WalletCount::Pending());
    FinishCounts();
    EXPECT_EQ(int(GameManager::dia), 350);
    EXPECT_EQ(Stored(), 350);
}

TEST_F(Items, BarStopHoldsTheBarsForTenSecondsOfPlay) {
    SetWallet(100);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem02"));
    EXPECT_EQ(Stored(), 50);
    EXPECT_FALSE(line->lineScaleOn);
    EXPECT_TRUE(IsActive("TextItem02"));
    EXPECT_FALSE(IsActive("ButtonItem02"));
    EXPECT_FALSE(IsActive("PanelItems"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // 9.8 seconds fall just short of the ten and the next 0.3 go past them, so the end is pinned
    // between 9.8 and 10.1.
    Seconds(9.8);
    EXPECT_FALSE(line->lineScaleOn);
    Seconds(0.3);
    EXPECT_TRUE(line->lineScaleOn);
    EXPECT_FALSE(IsActive("TextItem02"));
    EXPECT_EQ(gm().RoutineCount(PlayItems::kLineStopRoutine), 0);
}

TEST_F(Items, ATouchEndsTheBarStopInTheNextFrame) {
    SetWallet(100);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem02"));
    Seconds(2);
    ASSERT_TRUE(Touch());
    // The touch itself does not release the bars; the routine notices it in its next step. Eight
    // seconds are still left, so the timer cannot be the cause.
    EXPECT_FALSE(line->lineScaleOn);
    Frames(1);
    EXPECT_TRUE(line->lineScaleOn);
    EXPECT_EQ(gm().RoutineCount(PlayItems::kLineStopRoutine), 0);
}

TEST_F(Items, LineStopBoughtDuringTheBarStopDropsItsTimer) {
    SetWallet(1000);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem02"));
    gm().items.UseItems();
    ASSERT_TRUE(Press("ButtonItem01"));
    // Both items are paid in full: 1000 - 50 - 200.
    EXPECT_EQ(Stored(), 750);
    EXPECT_FALSE(IsActive("TextItem02"));
    EXPECT_TRUE(IsActive("TextItem01"));
    EXPECT_TRUE(Object("ButtonItem01").activeSelf());  // item 1 may be bought again
    EXPECT_EQ(gm().RoutineCount(PlayItems::kLineStopRoutine), 0);
    // Longer than the ten seconds of item 2. Had its timer survived, its end would have set the
    // bars running again and cut item 1 short.
    Seconds(12);
    EXPECT_FALSE(line->lineScaleOn);
}

TEST_F(Items, CountDownEndShowsThePurchaseControlsAgain) {
    SetWallet(1000);
    OpenPanel();
    ASSERT_TRUE(Press("ButtonItem02"));
    ASSERT_FALSE(IsActive("ButtonItem02"));
    // The count-down is started by hand. Its end has to bring back the control that the purchase
    // has just hidden.
    GameManager::count = 3;
    GameManager::state = kEndlessCountdown;
    FramesWhile(kEndlessCountdown);
    gm().items.UseItems();
    EXPECT_TRUE(IsActive("ButtonItem02"));
}

TEST_F(Items, DescriptionsShowOneAtATimeInPlaceOfTheirControl) {
    struct Case {
        int k;
        bool shown[6];  // TextItemDes01, ButtonItemDes01, .. 03
    };
    // The columns go in pairs, the text and then its control: for 2 they read off and on, on and
    // off, off and on. 4 belongs to no item, so it hides all the texts and shows all the controls.
    const Case cases[] = {{1, {true, false, false, true, false, true}},
                          {2, {false, true, true, false, false, true}},
                          {3, {false, true, false, true, true, false}},
                          {4, {false, true, false, true, false, true}}};
    const char* names[] = {"TextItemDes01",   "ButtonItemDes01", "TextItemDes02",
                           "ButtonItemDes02", "TextItemDes03",   "ButtonItemDes03"};
    OpenPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        gm().items.ButtonItemDes(c.k);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(IsActive(names[i]), c.shown[i]) << names[i];
        gm().items.ButtonItemDes(7);  // no such description: nothing changes
        for (int i = 0; i < 6; ++i) EXPECT_EQ(IsActive(names[i]), c.shown[i]) << names[i];
    }
    ASSERT_TRUE(Press("ButtonItemDes02"));
    EXPECT_TRUE(IsActive("TextItemDes02"));
    ASSERT_TRUE(Press("ButtonItemsClose"));
    // Opening the panel again must start with the descriptions hidden, whatever was shown when it
    // closed.
    gm().items.UseItems();
    EXPECT_FALSE(IsActive("TextItemDes02"));
}

namespace {

// The item marks at the end of a count-down, by the player's records.
struct Unlock {
    int tf;
    int gstage01;
    bool marks;
};

class ItemMarks : public WalletGame, public ::testing::WithParamInterface<Unlock> {
  protected:
    // The key "slo" is left out, so the item tutorial counts as not done and a player who has the
    // items unlocked meets it first.
    void Seed() override {
        engine::SecurePrefs::SetInt("tf", GetParam().tf);
        engine::SecurePrefs::SetInt("gstage01", GetParam().gstage01);
    }
};

}  // namespace

TEST_P(ItemMarks, ShowForAPlayerFarEnoughOnWithTheTutorialFirst) {
    const bool marks = GetParam().marks;
    StartEndlessPlay();
    EXPECT_EQ(IsActive("ImageItemStar"), marks);
    EXPECT_EQ(IsActive("endItemStar"), marks);
    EXPECT_FALSE(IsActive("stageItemStar"));
    // Until the item tutorial is done it comes first, and the jump waits for it.
    EXPECT_EQ(IsActive("touchButton"), !marks);
    // The reference may be null, and then only the marks and the jump control are checked.
    if (gm().items.PanelItemDesTuto) {
        EXPECT_EQ(gm().items.PanelItemDesTuto->activeSelf(), marks);
    }

    GameManager::state = kEndlessFail;
    Frames(1);
    EXPECT_FALSE(IsActive("ImageItemStar"));
    EXPECT_FALSE(IsActive("endItemStar"));

    // The tutorial had switched the jump control off. It is put back by hand and the tutorial
    // marked done, so the second count-down has no reason to hide it. That one is for a stage, so
    // the mark moves from endItemStar to stageItemStar.
    Object("touchButton").SetActive(true);
    gm().items.itemTutoDone = 1;
    GameManager::count = 3;
    GameManager::state = kStageCountdown;
    FramesWhile(kStageCountdown);
    EXPECT_EQ(IsActive("ImageItemStar"), marks);
    EXPECT_EQ(IsActive("stageItemStar"), marks);
    EXPECT_FALSE(IsActive("endItemStar"));
    EXPECT_TRUE(IsActive("touchButton"));
}

// The cases sit on the limits: a record of 10 with stage 5 keeps the items locked, while either 11
// floors or stage 6 alone unlocks them.
INSTANTIATE_TEST_SUITE_P(Records, ItemMarks,
                         ::testing::Values(Unlock{10, 5, false}, Unlock{11, 1, true},
                                           Unlock{1, 6, true}),
                         [](const ::testing::TestParamInfo<Unlock>& info) {
                             return "Top" + std::to_string(info.param.tf) + "Stage" +
                                    std::to_string(info.param.gstage01);
                         });

namespace {

constexpr int kWalletBefore = 600;
constexpr int kWalletAfter = kWalletBefore - 500;  // item 3, the slow motion

// In a child: the game on `folder`, in endless play, buys item 3 with the `nth` write from the
// purchase on killing it first. Exits 0 when the purchase needed fewer writes than that.
[[noreturn]] void BuyDyingAtWrite(const std::filesystem::path& folder, int nth) {
    // An exception must not leave this function, or the child would go on as a second copy of the
    // test program. Each way out uses _exit, which skips the exit handlers and buffers inherited
    // through fork: 0 for a stored purchase, 3 for a wrong wallet, 2 for an exception.
    try {
        RunState::ResetToClassSetUp();
        app::Options options;
        options.headless = true;
        options.dataDir = folder;
        app::GameHost host(options);
        host.LoadScene("game");
        host.StepFrames(1);
        GameManager& gm = *host.scene()->Find("GameManager")->GetComponent<GameManager>();
        GameManager::state = kEndlessAsked;
        for (int n = 0; GameManager::state != kEndlessPlay && n < 1000; ++n) host.StepFrames(1);
        gm.items.UseItems();
        SqliteFaults faults;
        // Set only now, so that the writes of the start-up are not counted. SIGKILL cannot be
        // caught, so no destructor or handler gets to finish the purchase.
        faults.Before(SqliteFaults::Call::Write, nth, [] { raise(SIGKILL); });
        // Despite its name this buys item 3, the slow motion.
        gm.items.LineStopItem03();
        _exit(engine::SecurePrefs::GetInt("dia", -1) == kWalletAfter ? 0 : 3);
    } catch (...) {
    }
    _exit(2);
}

}  // namespace

// Tries a kill before write 1, then 2 and so on, until a child gets through the purchase and exits
// by itself; by then each of its writes has been tried.
TEST(ItemPurchaseKilled, AtEveryWriteStoresAllOfItOrNothing) {
    TempFolder seed;
    {
        // The block closes the database before its files are copied.
        engine::PrefsDatabase db(seed.Path());
        db.Secure().SetInt("tf", 11);
        db.Secure().SetInt("slo", 1);
        db.Secure().SetInt("dia", kWalletBefore);
    }
    int killed = 0;
    for (int nth = 1;; ++nth) {
        ASSERT_LT(nth, 50) << "a purchase should not take this many writes";
        SCOPED_TRACE("killed before write " + std::to_string(nth) + " of the purchase");
        // A fresh copy for each attempt, so that each starts from 600 and not from what the last
        // child left.
        TempFolder folder;
        CopyFiles(seed.Path(), folder.Path());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyDyingAtWrite(folder.Path(), nth);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        // Opened only after the child has ended, so this also shows that the files can be read
        // again after the kill.
        engine::PrefsDatabase db(folder.Path());
        const int stored = db.Secure().GetInt("dia", -1);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the purchase did not go through";
            EXPECT_EQ(stored, kWalletAfter);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++killed;
        EXPECT_TRUE(stored == kWalletBefore || stored == kWalletAfter) << stored;
        EXPECT_EQ(db.Secure().GetInt("tf"), 11);
        EXPECT_TRUE(folder.Matching("prefs.db.corrupt-").empty());
    }
    // Guards against a fault that never fires: the first child would then exit normally and the
    // loop would end without a single kill.
    EXPECT_GT(killed, 0) << "the purchase writes to the disk";
}
