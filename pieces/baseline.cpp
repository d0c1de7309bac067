/*
 * Takes a pooled base line through one use: enabling dresses it, a "baselineOff" collider switches
 * its parent off, and the box leaving pays the bonus diamond. The diamond's active flag doubles as
 * the unpaid mark, so paying hides it and the next enabling can show it again.
 */
#include "pieces/baseline.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/InstanceManager.h"
#include "run/RunState.h"

using namespace StateCode;

namespace {

constexpr int kBonusKind = 4;
constexpr float kBonusRise = 150.0f;

void Tint(engine::GameObject* o, engine::Color c) {
    if (!o) return;
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->color = c;
}

}  // namespace

void baseline::OnEnable() {
    const bool onBaseline = gameObject().CompareTag("baseline");
    if (onBaseline) Tint(lineFx, engine::Color::Bytes(255, 125, 125, 255));
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    // The diamond also shows in kEndlessAsked, but only an exit during kEndlessPlay pays it.
    if (dia) dia->SetActive(RunState::state == kEndlessAsked || RunState::state == kEndlessPlay);
}

void baseline::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("baselineOff")) return;
    if (!gameObject().CompareTag("baseline")) return;
    if (engine::GameObject* whole = gameObject().parent()) whole->SetActive(false);
}

void baseline::OnTriggerExit2D(engine::Collider2D& other) {
    exitPos = other.transform().position();
    if (!dia || !other.gameObject().CompareTag("box")) return;
    if (gameObject().CompareTag("baseline")) Tint(lineFx, engine::Color::White());
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
    if (RunState::state == kEndlessPlay && dia->activeSelf()) {
        // The payout appears 150 units above the exit point: a box leaving at y 40 puts it at y
        // 190.
        if (InstanceManager::instance)
            InstanceManager::instance->MakeBonusDia({0, exitPos.y + kBonusRise, 0}, kBonusKind, 1);
        dia->SetActive(false);
    }
}
