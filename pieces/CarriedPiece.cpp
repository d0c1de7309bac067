/*
 * Deals a piece's slots and paints it. SetBox clears the old flags, then picks slots either from
 * those the run state shows as free or at random; each pick goes through boxcount into MarkSlot,
 * which sets the flag and shows the squares. SetBoxColor works separately on the sprites and
 * leaves the flags alone. Slot numbers and square indices run from 1, while entries of box run
 * from 0.
 */
#include "pieces/CarriedPiece.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "run/RunState.h"

namespace {

void Tint(engine::GameObject* o, engine::Color c) {
    if (!o) return;
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->color = c;
}

engine::GameObject* Child(engine::GameObject* o, std::size_t index) {
    return o ? o->GetChild(index) : nullptr;
}

void Place(engine::GameObject* o, engine::Vector3 scale, engine::Vector3 position) {
    if (!o) return;
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalPosition(position);
}

}  // namespace

CarriedPiece::CarriedPiece(const PieceKind& kind)
    : box(static_cast<std::size_t>(kind.slots), 0), m_kind(kind) {}

// On the two-slot kind slot 1 gives squares 1 and 3, slot 2 gives 2 and 4; on the other kinds the
// second is null.
std::array<engine::GameObject*, 2> CarriedPiece::SquaresOf(int slot) const {
    if (slot < 1 || slot > m_kind.slots) return {nullptr, nullptr};
    engine::GameObject* second =
        m_kind.squares > m_kind.slots ? blackOj[slot + m_kind.slots] : nullptr;
    return {blackOj[slot], second};
}

void CarriedPiece::SetBox(int count, int mode) {
    ClearSlots();
    if (mode == 1) {
        const bool ok = PickFreeSlots(count);
        // The look is set whatever the pick gave, so a piece without cells gets it too.
        SetLook(item01 == 1);
        // With too few free slots nothing has been marked yet, so the random fill below starts
        // from a cleared piece.
        if (count <= 0 || ok) return;
    } else if (count <= 0) {
        return;
    }
    // A count above the slot count has no caller; the fill stops at the last entry of `box`.
    const int fill = count < m_kind.slots ? count : m_kind.slots;
    // Draws can repeat: on the nine-slot kind the fourth avoids only box[0] and box[1], so it may
    // equal the third and fill fewer slots than asked.
    for (int i = 0; i < fill; ++i) {
        PickRandomSlot();
        box[static_cast<std::size_t>(i)] = boxcount;
        MarkSlot();
    }
}

CarriedPiece::SlotList CarriedPiece::GetFreeSlots() const {
    SlotList free;
    for (int k = 1; k <= m_kind.slots; ++k)
        if (RunState::inblack[k] == 0) free.slots[free.size++] = k;
    return free;
}

bool CarriedPiece::PickFreeSlots(int count) {
    SlotList free = GetFreeSlots();
    if (free.size < count) return false;
    for (int n = 0; n < count; ++n) {
        const int j = engine::Random::Int(0, free.size - 1);
        boxcount = free.slots[j];
        // Closing the gap keeps a slot from being drawn twice: taking 5 from 2, 5, 7 leaves 2, 7.
        for (int i = j; i + 1 < free.size; ++i) free.slots[i] = free.slots[i + 1];
        --free.size;
        MarkSlot();
    }
    return true;
}

// Entries not yet redrawn in this fill still hold the numbers of an earlier one and are avoided
// too; an initial 0 matches no slot.
bool CarriedPiece::Avoided(int slot) const {
    for (int i = 0; i < m_kind.avoided && i < m_kind.slots; ++i)
        if (box[static_cast<std::size_t>(i)] == slot) return true;
    return false;
}

void CarriedPiece::PickRandomSlot() {
    // When the avoided entries cover every slot (a two-slot piece asked for two random cells,
    // which no line does) the draw takes any slot rather than never ending.
    int covered = 0;
    for (int k = 1; k <= m_kind.slots; ++k) covered += Avoided(k) ? 1 : 0;
    do {
        boxcount = engine::Random::Int(1, m_kind.slots);
    } while (covered < m_kind.slots && Avoided(boxcount));
}

void CarriedPiece::MarkSlot() {
    if (boxcount >= 1 && boxcount <= m_kind.slots) black[boxcount] = 1;
    SetBlackBox();
}

void CarriedPiece::SetBlackBox() {
    for (int k = 1; k <= m_kind.slots; ++k) {
        if (black[k] != 1) continue;
        for (engine::GameObject* square : SquaresOf(k))
            if (square) square->SetActive(true);
    }
}

void CarriedPiece::ClearSlots() {
    black.fill(0);
    for (int i = 1; i <= m_kind.squares; ++i)
        if (blackOj[i]) blackOj[i]->SetActive(false);
}

void CarriedPiece::SetLook(bool hint) {
    engine::GameObject* self = &gameObject();
    if (hint) {
        Place(Child(self, 0), {1.6f, 1.3f, 1}, {0, 0.24f, 0});
        Place(Child(self, 2), {1.2f, 1.1f, 1}, {0, 0.1f, 0});
    } else {
        Place(Child(self, 0), {1, 1, 1}, {0, 0, 0});
        Place(Child(self, 2), {1, 1, 1}, {0, 0, 0});
    }
}

void CarriedPiece::SetBoxColor(engine::Color c) {
    // An object switched off by an earlier black colour has to come back before it can show
    // another.
    if (m_kind.switchesObject) gameObject().SetActive(true);
    bcolor = c;
    Tint(Child(&gameObject(), 1), engine::Color::White());
    Tint(lineInOj, c);
    Tint(lineOutOj, c);
    for (int i = 1; i <= m_kind.squares; ++i) Tint(blackOj[i], c);
    if (c == engine::Color::Black()) {
        item01 = 0;
        if (m_kind.switchesObject) gameObject().SetActive(false);
        // A black piece turns transparent, while bcolor stays black for the face that reads it.
        Tint(Child(&gameObject(), 1), clearColor);
        Tint(lineInOj, clearColor);
        Tint(lineOutOj, clearColor);
        for (int i = 1; i <= m_kind.squares; ++i) {
            Tint(blackOj[i], clearColor);
            Tint(Child(blackOj[i], 0), clearColor);
        }
        return;
    }
    for (int i = 1; i <= m_kind.squares; ++i) Tint(Child(blackOj[i], 0), markColor);
}
