#include "pieces/box2.h"

#include "pieces/baseline.h"
#include "pieces/box2Move.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

void box2::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag("boxAdd")) return;
    // Only pieces of this face's kind are read; the box switches faces before each group.
    if (auto* piece = o.GetComponent<box2Move>()) m_face.Land(o, face::ReadPiece(*piece));
}

void box2::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag("baseline")) return;
    const auto* line = o.GetComponent<baseline>();
    m_face.LeaveBaseLine(line ? line->lineSetC : 0);
}
