/*
 * Follows a reward from launch to wallet. MakeBonusDia takes a diamond from the pool, labels it
 * and sends it to the target of its kind; on landing the amount is banked. Banking raises the
 * stored total at once, while the shown RunState::dia catches up step by step through WalletCount,
 * so the tests compare stored, total and shown values separately. Changes to the scene, through
 * diaCopies or moreObjects, must be made before Load.
 */
#include "run/InstanceManager.h"

#include <gtest/gtest.h>

#include "RewardSceneFixture.h"

using engine::Vector3;

namespace {

class InstanceManagerTest : public RewardScene {
  protected:
    // Flies one diamond of `amount` and steps until it is back in the pool; the frames, or -1.
    int FlyAndLand(Vector3 from, int kind, int amount) {
        manager->MakeBonusDia(from, kind, amount);
        return StepUntil([&] { return Flying() == nullptr; });
    }
};

}  // namespace

TEST_F(InstanceManagerTest, EachKindFliesToItsTarget) {
    Load();
    struct Case {
        int kind;
        Vector3 target;
    };
    const Case cases[] = {
        {1, kTarget01}, {2, InstanceManager::kTarget02}, {3, kTarget03}, {4, kTarget04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        manager->MakeBonusDia({100, -400, 0}, c.kind, 1);
        ClearDiaAni* dia = Flying();
        ASSERT_NE(dia, nullptr);
        EXPECT_EQ(dia->start, (Vector3{100, -400, 0}));
        EXPECT_EQ(dia->target, c.target);
        // Each diamond lands before the next is launched, so Flying() can only mean the current
        // one. The pointer stays usable afterwards because the diamond goes back to the pool.
        ASSERT_GT(StepUntil([&] { return Flying() == nullptr; }), 0);
        EXPECT_NEAR(dia->transform().localPosition().x, c.target.x, 1.0f);
        EXPECT_NEAR(dia->transform().localPosition().y, c.target.y, ClearDiaAni::kArrivalSlack);
    }
    EXPECT_EQ(InstanceManager::kTarget02, (Vector3{-130, 600, 0}));
}

TEST_F(InstanceManagerTest, KindTwoIgnoresWhereTheTargetObjectsAre) {
    moreObjects = [this](engine::Scene&) {
        // All three objects get the x of the fixed target but y 100, so only a flight to y 600
        // shows that they were ignored.
        for (engine::GameObject* t : {target01, target03, target04})
            t->transform().SetLocalPosition({-130, 100, 0});
    };
    Load();
    manager->MakeBonusDia({0, -400, 0}, 2, 1);
    ASSERT_NE(Flying(), nullptr);
    EXPECT_EQ(Flying()->target, (Vector3{-130, 600, 0}));
}

TEST_F(InstanceManagerTest, LaunchPlacesTheDiamondAfreshOnTheCanvas) {
    Load();
    manager->MakeBonusDia({0, -400, 0}, 3, 1);
    ClearDiaAni* dia = Flying();
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(dia->gameObject().parent(), canvas);
    EXPECT_FLOAT_EQ(dia->transform().rotationZ(), 0);
    // The template's scale of 3 was replaced by 0.5 before the flight took it as its start.
    EXPECT_EQ(dia->startScale, (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(dia->endScale, (Vector3{1, 1, 1}));
}

TEST_F(InstanceManagerTest, LabelsAndBanksTheAmount) {
    Load();
    struct Case {
        int amount;
        const char* label;
    };
    const Case cases[] = {{1, "+1"}, {0, "+0"}, {37, "+37"}, {250, "+250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The wallet is put back to 1000 for each amount, so the sums do not build on each other.
        SetWallet(1000);
        manager->MakeBonusDia({0, -400, 0}, 4, c.amount);
        ClearDiaAni* dia = Flying();
        ASSERT_NE(dia, nullptr);
        EXPECT_EQ(dia->textOj->text(), c.label);
        EXPECT_EQ(dia->d, c.amount);
        ASSERT_GT(StepUntil([&] { return Flying() == nullptr; }), 0);
        EXPECT_EQ(Stored(), 1000 + c.amount);
        EXPECT_EQ(WalletCount::Total(), 1000 + c.amount);
        // An amount of 0 has nothing to count, so the shown wallet is right at landing and no
        // count may start.
        if (c.amount == 0) {
            EXPECT_EQ(RunState::dia, 1000);
            EXPECT_EQ(WalletCount::Running(), 0);
        }
        // Zero frames is allowed, as the count may be over already; -1 means it never ended.
        ASSERT_GE(StepUntil([] { return WalletCount::Running() == 0; }), 0);
        EXPECT_EQ(RunState::dia, 1000 + c.amount);
    }
}

TEST_F(InstanceManagerTest, RewardIsDroppedWhenNoDiamondIsFree) {
    // With a single copy the second launch finds none free. The pool does not grow and the 9 is
    // lost: 10 + 7 = 17.
    diaCopies = 1;
    Load();
    SetWallet(10);
    manager->MakeBonusDia({0, -400, 0}, 4, 7);
    manager->MakeBonusDia({0, -400, 0}, 4, 9);
    EXPECT_EQ(pool->pooledObjects.size(), 1u);
    ASSERT_GT(StepUntil([&] { return Flying() == nullptr; }), 0);
    // Two more seconds give a reward that was merely delayed the time to show up.
    Step(120);
    EXPECT_EQ(Stored(), 17);
    EXPECT_EQ(PlaysOf("diaSE"), 1);
}

TEST_F(InstanceManagerTest, CanvasIsLookedUpAgainOnEveryLaunch) {
    Load();
    ASSERT_GT(FlyAndLand({0, -400, 0}, 4, 1), 0);
    // The second canvas has the same name, so a manager that kept the first one would attach the
    // diamond to the wrong parent.
    canvas->SetActive(false);
    engine::GameObject& second = game.activeScene()->CreateObject("Canvas");
    manager->MakeBonusDia({0, -400, 0}, 4, 1);
    ASSERT_NE(Flying(), nullptr);
    EXPECT_EQ(Flying()->gameObject().parent(), &second);
    EXPECT_EQ(manager->canvas, &second);
}

TEST_F(InstanceManagerTest, AddDiaStoresTheTotalAndCountsUp) {
    Load();
    SetWallet(20);
    manager->AddDia(5);
    EXPECT_EQ(Stored(), 25);
    EXPECT_EQ(RunState::dia, 21);  // the first step runs at once
    // Of the 5 added, one is shown at once and 4 wait; four steps of one each bring 21 to 25.
    EXPECT_EQ(WalletCount::Pending(), 4);
    EXPECT_EQ(manager->RoutineCount(WalletCount::kRoutineName), 1);
    Step(4);
    EXPECT_EQ(RunState::dia, 25);
    EXPECT_EQ(WalletCount::Pending(), 0);
}

TEST_F(InstanceManagerTest, FirstLiveManagerIsTheInstanceUntilItsSceneGoes) {
    InstanceManager* second = nullptr;
    moreObjects = [&](engine::Scene& s) {
        second = &s.CreateObject("second").AddComponent<InstanceManager>();
    };
    Load();
    EXPECT_EQ(InstanceManager::instance, manager);
    EXPECT_NE(second, manager);

    // Clears the hook so that the second Load builds the scene with one manager.
    moreObjects = nullptr;
    game.LoadScene("empty");
    EXPECT_EQ(InstanceManager::instance, nullptr);
    Load();
    EXPECT_EQ(InstanceManager::instance, manager);
}

TEST_F(InstanceManagerTest, BeforeQuitEveryFlightBanksAndEveryCountFinishes) {
    Load();
    SetWallet(1000);
    manager->MakeBonusDia({0, -400, 0}, 4, 150);
    Step(10);
    engine::Time::timeScale = 0.0f;  // an advert is up: the second flight stands still
    manager->MakeBonusDia({0, -400, 0}, 1, 7);
    manager->AddDia(300);
    // The clock is stopped but the count still has some of the 300 to go, so both kinds of
    // unfinished work exist at the call.
    Step(3);
    ASSERT_NE(Flying(), nullptr);
    ASSERT_GT(WalletCount::Pending(), 0);

    InstanceManager::BankEverythingBeforeQuit();
    EXPECT_EQ(Flying(), nullptr) << "every diamond is back in the pool";
    EXPECT_EQ(Stored(), 1000 + 150 + 7 + 300);
    EXPECT_EQ(RunState::dia, Stored()) << "the shown wallet is the stored one";
    EXPECT_EQ(WalletCount::Running(), 0);
    // One sound for each of the two diamonds; AddDia plays none.
    EXPECT_EQ(PlaysOf("diaSE"), 2);
    engine::Time::timeScale = 1.0f;
    Step(400);
    EXPECT_EQ(Stored(), 1457) << "nothing is banked twice";
    EXPECT_EQ(RunState::dia, 1457);
}
