#pragma once
// The player box controller: which of the four faces the box wears, the tint of a newly shown
// face, landing on a line (so the box may jump again), and whether the two line items may be
// used where the box stands. It writes only the run state (online, checkitem01, checkitem02,
// inblack01 .. inblack16), never calls the game manager.

#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
}

class boxMove : public engine::Component {
  public:
    /// The four faces (kinds 1..4), children of the box; set by the scene.
    engine::GameObject* box2 = nullptr;
    engine::GameObject* box4 = nullptr;
    engine::GameObject* box9 = nullptr;
    engine::GameObject* box16 = nullptr;
    /// Item 1's control, switched off once its hint is given; its text, switched on then.
    engine::GameObject* itemB01 = nullptr;
    engine::GameObject* itemB01text = nullptr;
    /// The landing collider ("line", "baseline" or "firstline") touched last while not rising;
    /// kept across runs.
    engine::Collider2D* lastLine = nullptr;

    /// Shows the face of that kind (1: box2, 2: box4, 3: box9, 4: box16) with its rotation
    /// zeroed and tinted from the line above, and hides the others; any other kind does nothing.
    void BoxSetActive(int kind);
    /// Tints the given face with the colour of the piece 2 units above the box, if one is there.
    void RayCheckColor(engine::GameObject* face);
    /// Sets checkitem02: 1 when the box stands on an ordinary line whose bar runs. Bound by the
    /// scene; no line touched yet leaves it as it is.
    void CheckLineOn();
    /// With 100 diamonds or more, checks item 1 at the box's position. Bound by the scene.
    void CheckItmeDia();

    /// A landing surface entering the box's trigger while the box falls or rests.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The same, while the box may not jump, for a surface the trigger stays on: a box that
    /// never left the surface (a hop that fell back, a box put back on a line) still lands once
    /// it stops rising.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    /// Leaving a base line: the face of the next group, all slot flags cleared.
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    void Land(engine::Collider2D& surface);
    void CheckItemLine();
    void SetItemBox();
    void ResetInBlack();
};
