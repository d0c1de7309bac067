#pragma once
// What the four player faces share. For now a face only empties itself: its frame turns white,
// its squares hide and it publishes empty slots into the run state; landings, overlaps and
// matches arrive with the pieces and lines.

#include <array>
#include <vector>

#include "platform/engine/Component.h"

class FaceSlots : public engine::Component {
  public:
    explicit FaceSlots(int slots) : m_slots(slots) {}

    /// Empties the face: frame white, squares hidden, every slot count 0, slots published.
    void SetWhite();

    int slotCount() const { return m_slots; }
    int count(int slot) const { return m_counts[slot]; }

    /// The squares that show the slots, set by the scene.
    std::vector<engine::GameObject*> squares;

  private:
    void PublishSlots();

    int m_slots;
    std::array<int, 17> m_counts{};
};

/// Faces with a landing flag: a base-line exit empties them only after a landing.
class FaceWithOne : public FaceSlots {
  public:
    using FaceSlots::FaceSlots;
    /// 1 once a piece has landed since the face was last emptied at a base line.
    int one = 0;
};

class box2 : public FaceSlots {
  public:
    box2() : FaceSlots(2) {}
};
class box4 : public FaceWithOne {
  public:
    box4() : FaceWithOne(4) {}
};
class box9 : public FaceWithOne {
  public:
    box9() : FaceWithOne(9) {}
};
class box16 : public FaceWithOne {
  public:
    box16() : FaceWithOne(16) {}
};
