/*
 * Runs one face from landing to landing. Land adds a piece's flags to the slot counts, paints the
 * face and tests for black, overlap and match; LeaveBaseLine empties it for the next group. A
 * count of 0 is free, 1 filled and 2 or more an overlap. SetBlackBox and SetWhite publish the
 * counts to RunState::inblack, from which carried pieces pick their free slots. SetConti brings
 * back the counts Land saved, so it undoes just the latest landing.
 */
#include "pieces/FaceRules.h"

#include "pieces/lineMove.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "run/ObjectPooler.h"
#include "run/RunState.h"
#include "run/SEmanager.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;

namespace face {

namespace {

// Blink routines start under this name, the one SetWhite passes to StopRoutine.
constexpr const char* kBlink = "BlinkRoutine";
constexpr float kBlinkStepSec = 0.05f;
constexpr float kBlinkAlphaStep = 0.2f;
// The match mark is this child of the player box, the face's parent.
constexpr std::size_t kMatchMarkChild = 6;
constexpr std::size_t kFrameChild = 2;

SpriteRenderer* SpriteOf(GameObject* o) {
    return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

SpriteRenderer* InnerOf(GameObject* square) {
    return square ? SpriteOf(square->GetChild(0)) : nullptr;
}

}  // namespace

std::array<GameObject*, 2> FaceRules::SquaresOf(int slot) const {
    std::array<GameObject*, 2> out{};
    if (slot < 1 || slot > m_kind.slots) return out;
    for (int i = 0; i < m_kind.SquaresPerSlot() && i < 2; ++i)
        out[i] = blackOj[slot + i * m_kind.slots];
    return out;
}

SpriteRenderer* FaceRules::Frame() const {
    return SpriteOf(m_owner.gameObject().GetChild(kFrameChild));
}

void FaceRules::Land(GameObject& pieceObject, const PieceSlots& piece) {
    // Saved before the piece is added; any later, a continue would restore the fatal piece as
    // well.
    SaveSlots();
    pieceObject.SetActive(false);
    for (int k = 1; k <= m_kind.slots; ++k) black[k] += piece.black[k];
    addColor = piece.bcolor;
    SetColor(addColor);
    GameObject* line = pieceObject.parent();
    // Set before the tests below, since Fail passes this height to the run state. A piece without
    // a parent line uses its own height.
    hitY = (line ? line->transform() : pieceObject.transform()).position().y;
    SpriteRenderer* frame = Frame();
    if (frame) frame->color = addColor;
    SetBlackBox();
    if (line)
        if (auto* mover = line->GetComponent<lineMove>()) mover->NotMove();
    one = 1;
    // Counted before the tests, so a landing in play that fails the run still adds its floor.
    if (StateCode::InPlay(RunState::state)) {
        RunState::floor += 1;
        SEmanager::Play(&SEmanager::PlayboxTouchSE);
    }
    if ((frame ? frame->color : addColor) == Color::Black()) Fail();
    CheckOverlap();
    CheckMatch();
    ContactEffect(pieceObject.transform().position());
}

void FaceRules::Fail() {
    RunState::FailRun(FailCause::kPiece, hitY);
}

void FaceRules::CheckOverlap() {
    for (int k = 1; k <= m_kind.slots; ++k) {
        // A slot held at 1 and filled again counts 2, which fails the run and blinks its squares.
        if (black[k] <= 1) continue;
        Fail();
        for (GameObject* square : SquaresOf(k))
            if (square) m_owner.StartRoutine(kBlink, BlinkRoutine(square));
    }
}

void FaceRules::CheckMatch() {
    for (int k = 1; k <= m_kind.slots; ++k)
        if (black[k] != 1) return;
    if (GameObject* box = m_owner.gameObject().parent())
        if (GameObject* mark = box->GetChild(kMatchMarkChild)) mark->SetActive(true);
    SEmanager::Play(&SEmanager::PlayMatchBoxSE);
}

void FaceRules::ContactEffect(engine::Vector3 where) {
    ObjectPooler::Spawn("bteffect", where, [this](GameObject& fx) {
        if (auto* particles = fx.GetComponentInChildren<engine::ParticleSystem>(true))
            particles->startColor = addColor;
    });
}

void FaceRules::LeaveBaseLine(int lineSetC) {
    // The field goes back to 0 below, so on these faces a second base-line exit without a landing
    // in between does nothing.
    if (m_kind.needsOne && one != 1) return;
    ClearEffect();
    SEmanager::Play(&SEmanager::PlayboxClearSE);
    SetWhite();
    RunState::floor += 1;
    RunState::stclear += 1;
    one = 0;
    // Comes after SetWhite, which would wipe the mark. The nine-slot face gets it when lineSetC is
    // 4, the sixteen-slot one when it is 8.
    if (m_kind.markAfterLineSetC != 0 && lineSetC == m_kind.markAfterLineSetC) MarkRandomSlot();
}

void FaceRules::ClearEffect() {
    if (!effect) return;
    if (GameObject* box = m_owner.gameObject().parent())
        effect->transform().SetPosition(box->transform().position());
    auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    if (particles) {
        particles->maxParticles = m_kind.clearParticles;
        particles->startSize = m_kind.clearStartSize;
    }
    // An effect still bursting from the previous base line starts over.
    if (effect->activeSelf() && particles && particles->isActiveAndEnabled()) particles->Play();
    effect->SetActive(true);
}

void FaceRules::MarkRandomSlot() {
    const int k = engine::Random::Int(1, m_kind.slots);
    black[k] = 1;
    SetBlackBox();
}

void FaceRules::SetWhite() {
    if (SpriteRenderer* frame = Frame()) frame->color = Color::White();
    for (int i = 1; i <= m_kind.squares; ++i)
        if (SpriteRenderer* inner = InnerOf(blackOj[i])) inner->color = Color::White();
    black.fill(0);
    for (int i = 1; i <= m_kind.squares; ++i)
        if (blackOj[i]) blackOj[i]->SetActive(false);
    if (m_kind.repaintOnWhite) SetColor(RunState::boxsColor);
    m_owner.StopRoutine(kBlink);
    // Publishes the zeros, so that pieces dealt next find every slot of this face free.
    PublishSlots();
}

void FaceRules::SetConti() {
    // The order matters: SetWhite zeroes the counts and may repaint the squares in the group
    // colour, so the piece's colour and the saved counts have to follow it.
    SetWhite();
    SetColor(addColor);
    RestoreSlots();
    SetBlackBox();
}

void FaceRules::SetColor(Color c) {
    for (int i = 1; i <= m_kind.squares; ++i)
        if (SpriteRenderer* sprite = SpriteOf(blackOj[i])) sprite->color = c;
}

void FaceRules::SetBlackBox() {
    for (int k = 1; k <= m_kind.slots; ++k) {
        if (black[k] != 1) continue;
        for (GameObject* square : SquaresOf(k))
            if (square) square->SetActive(true);
    }
    PublishSlots();
}

void FaceRules::SaveSlots() {
    savedBlack = black;
}

void FaceRules::RestoreSlots() {
    black = savedBlack;
}

void FaceRules::PublishSlots() {
    // Entries above this face's slot count keep what they held.
    for (int k = 1; k <= m_kind.slots; ++k) RunState::inblack[k] = black[k];
}

engine::Routine FaceRules::BlinkRoutine(GameObject* square) {
    while (true) {
        SpriteRenderer* sprite = SpriteOf(square);
        if (!sprite) co_return;
        // For one square alone, alpha 1 turns the step from 0 to -0.2, giving 0.8, then 0.6 and on
        // down; at 0 or below the step rises by 0.2 again. Both fields belong to the face, so
        // squares blinking together share them.
        blinkAlpha = sprite->color.a;
        if (blinkAlpha >= 1)
            blinkStep -= kBlinkAlphaStep;
        else if (blinkAlpha <= 0)
            blinkStep += kBlinkAlphaStep;
        const Color red{1, 0, 0, blinkAlpha + blinkStep};
        sprite->color = red;
        if (SpriteRenderer* inner = InnerOf(square)) inner->color = red;
        co_await engine::WaitSeconds{kBlinkStepSec};
    }
}

}  // namespace face
