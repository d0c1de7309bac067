/*
 * Empties a face and copies its slot counts into the flags kept by the run state.
 */
#include "pieces/FaceSlots.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "run/RunState.h"

void FaceSlots::SetWhite() {
    if (engine::GameObject* frame = gameObject().GetChild(2)) {
        if (auto* sprite = frame->GetComponent<engine::SpriteRenderer>())
            sprite->color = engine::Color::White();
    }
    m_counts.fill(0);
    for (engine::GameObject* square : squares) square->SetActive(false);
    PublishSlots();
}

void FaceSlots::PublishSlots() {
    // Slots are numbered from 1; entries above m_slots keep their previous values.
    for (int k = 1; k <= m_slots; ++k) RunState::inblack[k] = m_counts[k];
}
