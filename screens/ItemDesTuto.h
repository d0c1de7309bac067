#pragma once
// The item tutorial's pages: eight steps over three pages, one pointing arrow a step, and a
// title line that gives way to the bonus line on the last step. Whether the tutorial shows at
// all, and its reward, belong to the run flow.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class ItemDesTuto : public engine::Component {
  public:
    static constexpr int kSteps = 8;
    static constexpr int kArrows = 7;

    // Set by the scene.
    engine::GameObject* tuto01 = nullptr;
    engine::GameObject* tuto02 = nullptr;
    engine::GameObject* tuto03 = nullptr;
    /// arrow[1] .. arrow[7] are arrow01 .. arrow07.
    std::array<engine::GameObject*, kArrows + 1> arrow{};
    engine::GameObject*& arrow01 = arrow[1];
    engine::GameObject*& arrow02 = arrow[2];
    engine::GameObject*& arrow03 = arrow[3];
    engine::GameObject*& arrow04 = arrow[4];
    engine::GameObject*& arrow05 = arrow[5];
    engine::GameObject*& arrow06 = arrow[6];
    engine::GameObject*& arrow07 = arrow[7];
    engine::GameObject* titleline = nullptr;
    engine::GameObject* bonusline = nullptr;
    engine::GameObject* bonuslineImageMask = nullptr;

    /// The step last shown (1..8), so the scene's "next" control knows where it stands.
    int shownStep = 0;

    /// Each time the panel is shown: step 1.
    void OnEnable() override;
    /// Bound to the panel's controls: shows step 1..8; any other value changes nothing.
    void SetTuto(int step);
    /// Bound to the "next" control: the step after the one shown, up to the last.
    void NextTuto();

  private:
    void ShowStep(int step);
    void SetArrows(bool a1, bool a2, bool a3, bool a4, bool a5, bool a6, bool a7);
};
