/*
 * Opens the item tutorial panel in the loaded scene and checks which page, arrow and title or
 * bonus line it shows at each step, and what finishing it pays. The fixture reopens the panel
 * before every test, so each begins at step one. Page, Arrow and Bonus boil the panel's visible
 * objects down to plain values, which the tests compare after pressing its buttons or calling
 * SetTuto directly.
 */
#include "screens/ItemDesTuto.h"

#include <array>
#include <string>

#include "platform/ui/Image.h"
#include "screens/Settuto.h"
#include "tests/screens/PanelFixture.h"

namespace {

// The item tutorial panel, opened as the run flow opens it.
class ItemTutorial : public PanelFixture {
  protected:
    // The base set-up has to come first: Reopen looks the panel up in the loaded scene and throws
    // if it is not there.
    void SetUp() override {
        PanelFixture::SetUp();
        Reopen("PanelItemDesTuto");
    }
    ItemDesTuto& tuto() { return On<ItemDesTuto>("PanelItemDesTuto"); }
    // Which page is shown (0 none, -1 several) and which arrow (0 none, -1 several).
    int Page() {
        const std::array<engine::GameObject*, 3> pages{tuto().tuto01, tuto().tuto02, tuto().tuto03};
        // The first active page sets its number and a further one turns it into -1, which stays:
        // pages 1 and 3 together give 1, then -1.
        int shown = 0;
        for (int p = 0; p < 3; ++p)
            if (pages[p]->activeSelf()) shown = shown ? -1 : p + 1;
        return shown;
    }
    int Arrow() {
        int shown = 0;
        // Arrows are numbered from 1 to 7, so slot 0 of the array is not read.
        for (int k = 1; k <= 7; ++k)
            if (tuto().arrow[k]->activeSelf()) shown = shown ? -1 : k;
        return shown;
    }
    // Each call also checks that the mask follows the bonus line and that the title is its
    // opposite, so calling it tests more than the value returned.
    bool Bonus() {
        const bool bonus = tuto().bonusline->activeSelf();
        EXPECT_EQ(tuto().bonuslineImageMask->activeSelf(), bonus);
        EXPECT_NE(tuto().titleline->activeSelf(), bonus);
        return bonus;
    }
};

}  // namespace

TEST_F(ItemTutorial, OpensOnPageOneWithTheTitleAndTheFirstArrow) {
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Arrow(), 1);
    EXPECT_FALSE(Bonus());
}

TEST_F(ItemTutorial, NextWalksThePagesOfTheEightSteps) {
    // Step by step: the page and the arrow shown (0: none), and whether the bonus line is up.
    struct Step {
        int page, arrow;
        bool bonus;
    };
    // Steps 4 to 6 move only the arrow, step 7 goes back to page 2, and step 8 ends on page 1
    // without an arrow.
    const Step steps[] = {{1, 1, false}, {2, 2, false}, {3, 3, false}, {3, 4, false},
                          {3, 5, false}, {3, 6, false}, {2, 7, false}, {1, 0, true}};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(tuto().shownStep, s + 1);
        EXPECT_EQ(Page(), steps[s].page) << "step " << s + 1;
        EXPECT_EQ(Arrow(), steps[s].arrow) << "step " << s + 1;
        EXPECT_EQ(Bonus(), steps[s].bonus) << "step " << s + 1;
        EXPECT_EQ(IsActive("ButtonTutoNext"), s < 7) << "step " << s + 1;
        EXPECT_EQ(IsActive("ButtonTutoFinish"), s == 7) << "step " << s + 1;
        // Seven presses lead through eight steps; a failed press ends the test, as the later rows
        // would no longer match.
        if (s < 7) {
            ASSERT_TRUE(Press("ButtonTutoNext"));
        }
    }
}

TEST_F(ItemTutorial, StepsFourToSixKeepThePageTheyFind) {
    // Jumping from step 1 to 5 leaves page 1 up; in the full walk page 3 shows here only because
    // step 3 opened it.
    tuto().SetTuto(5);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Arrow(), 5);
    EXPECT_FALSE(Bonus());
}

TEST_F(ItemTutorial, LastStepSwapsTheTitleForTheBonusAndHidesEveryArrow) {
    // Step 3 puts an arrow up first, so the last step has something to hide.
    tuto().SetTuto(3);
    tuto().SetTuto(8);
    EXPECT_EQ(Arrow(), 0);
    EXPECT_TRUE(Bonus());
    EXPECT_TRUE(tuto().tuto01->activeSelf());
}

TEST_F(ItemTutorial, StepsOutsideOneToEightChangeNothing) {
    // Resting on step 3, not the opening step, makes a fallback to step 1 visible as a change.
    tuto().SetTuto(2);
    tuto().SetTuto(3);
    for (int step : {0, 9, -1, 100}) {
        tuto().SetTuto(step);
        EXPECT_EQ(Page(), 3) << step;
        EXPECT_EQ(Arrow(), 3) << step;
        EXPECT_EQ(tuto().shownStep, 3) << step;
    }
}

TEST_F(ItemTutorial, ShowingItAgainAfterTheLastStepStartsOverAtStepOne) {
    for (int step = 2; step <= 8; ++step) tuto().SetTuto(step);
    Reopen("PanelItemDesTuto");
    EXPECT_FALSE(Bonus());
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Arrow(), 1);
}

TEST_F(ItemTutorial, FinishPaysTheBonusOnceAndClosesTheTutorial) {
    tuto().SetTuto(8);
    ASSERT_TRUE(Press("ButtonTutoFinish"));
    EXPECT_FALSE(IsActive("PanelItemDesTuto"));
    // Stored gives -1 for a missing key, so 1 shows that the key was written.
    EXPECT_EQ(Stored("slo"), 1);
    // The amount is read only after 1.5 seconds; it must then be exactly 100.
    Seconds(1.5);
    EXPECT_EQ(Stored("dia"), 100);
}

TEST_F(ItemTutorial, SetColorTintsTheThreePages) {
    auto& colours = On<Settuto>("PanelItemDesTuto");
    const engine::Color tint = engine::Color::Bytes(10, 200, 30, 128);
    colours.SetColor(tint);
    for (engine::GameObject* page : {colours.tuto1, colours.tuto2, colours.tuto3}) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetComponent<engine::Image>()->color, tint);
    }
}
