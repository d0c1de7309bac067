#pragma once
// The stage list's header: shows the header of the chosen game mode alone.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class panelStage : public engine::Component {
  public:
    /// top[1] .. top[10] are top01 .. top10, the headers of modes 1..10; set by the scene.
    std::array<engine::GameObject*, 11> top{};
    engine::GameObject*& top01 = top[1];
    engine::GameObject*& top02 = top[2];
    engine::GameObject*& top03 = top[3];
    engine::GameObject*& top04 = top[4];
    engine::GameObject*& top05 = top[5];
    engine::GameObject*& top06 = top[6];
    engine::GameObject*& top07 = top[7];
    engine::GameObject*& top08 = top[8];
    engine::GameObject*& top09 = top[9];
    engine::GameObject*& top10 = top[10];
    /// The game mode read on the last showing.
    int shownMode = 0;

    /// Each time the list is shown: hides every header, then shows the one of `gamemode` (none
    /// for a mode outside 1..10).
    void OnEnable() override;

  private:
    void HideTops();
    void ShowTop();
};
