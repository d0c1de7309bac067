/*
 * Runs a line through two phases. Enabling starts the slide routine, which shifts the four pieces
 * each frame and puts a piece that passes the limit behind its ring neighbour with a new deal.
 * NotMove replaces that routine with the bar routine, which narrows the bars until the line
 * switches itself off, failing the run if the marker has the box on it. passline separates the
 * phases: StopLine and GoLine act only after NotMove has set it, and Reset clears it for the next
 * use.
 */
#include "pieces/lineMove.h"

#include "pieces/box16Move.h"
#include "pieces/box2Move.h"
#include "pieces/box4Move.h"
#include "pieces/box9Move.h"
#include "pieces/onLine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/RunState.h"

namespace {

constexpr float kFullBar = 30.0f;
constexpr float kThinBar = 0.3f;
constexpr float kBarGone = 0.1f;
constexpr float kPieceGap = 2.0f;
// The start places stand kPieceGap apart, the same spacing a wrapping piece takes from its
// neighbour.
constexpr float kStartX[] = {-4, -2, 0, 2};

}  // namespace

engine::GameObject* lineMove::Piece(int k) const {
    switch (k) {
        case 1:
            return box01;
        case 2:
            return box02;
        case 3:
            return box03;
        case 4:
            return box04;
        default:
            return nullptr;
    }
}

onLine* lineMove::Marker() const {
    return gameObject().GetComponentInChildren<onLine>(true);
}

CarriedPiece* lineMove::PieceComponent(int k, const std::string& tag) const {
    engine::GameObject* piece = Piece(k);
    if (!piece) return nullptr;
    if (tag == "line2") return piece->GetComponent<box2Move>();
    if (tag == "line4") return piece->GetComponent<box4Move>();
    if (tag == "line9") return piece->GetComponent<box9Move>();
    if (tag == "line16") return piece->GetComponent<box16Move>();
    return nullptr;
}

void lineMove::OnEnable() {
    StartRoutine(kMoveBoxesRoutine, MoveBoxes());
}

void lineMove::Start() {
    lineTag = gameObject().tag();
    ShuffleOrder(5);
}

// Fills entries 1 to n - 1 in order, then makes a single swap, so the result stays a permutation.
// With n 5, picks 1 and 3 turn 1, 2, 3, 4 into 3, 2, 1, 4; equal picks change nothing.
void lineMove::ShuffleOrder(int n) {
    if (n > 1)
        for (int i = 1; i <= n - 1; ++i) boxOrder[static_cast<std::size_t>(i)] = i;
    const int a = engine::Random::Int(1, n - 1);
    const int b = engine::Random::Int(1, n - 1);
    std::swap(boxOrder[static_cast<std::size_t>(a)], boxOrder[static_cast<std::size_t>(b)]);
}

void lineMove::HideBoxes() {
    // Reads the object's own tag, not lineTag, because Reset may run before Start has cached it.
    for (int k = 1; k <= 4; ++k)
        if (CarriedPiece* piece = PieceComponent(k, gameObject().tag()))
            piece->SetBoxColor(engine::Color::Black());
}

void lineMove::DealPiece(int k) {
    CarriedPiece* piece = PieceComponent(k, lineTag);
    if (!piece) return;
    // The mode belongs to the piece number, so a piece gets the same mode at each deal.
    const int mode = boxOrder[static_cast<std::size_t>(k)];
    if (lineTag == "line2" || lineTag == "line4") {
        piece->SetBoxColor(lineboxColor);
        piece->SetBox(bcount, mode);
    } else {
        piece->SetBox(bcount, mode);
        piece->SetBoxColor(lineboxColor);
    }
}

void lineMove::SetPieceBodies(bool trigger, float gravityScale, bool stop) {
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject* piece = Piece(k);
        if (!piece) continue;
        if (auto* collider = piece->GetComponent<engine::Collider2D>())
            collider->SetIsTrigger(trigger);
        if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) {
            body->SetGravityScale(gravityScale);
            // A piece that had dropped away must not keep falling once the line is reset.
            if (stop) body->SetVelocity({0, 0});
        }
    }
}

void lineMove::SetBars(float width) {
    if (line) line->transform().SetLocalScale({width, 1, 1});
    if (line2) line2->transform().SetLocalScale({width, kThinBar, 1});
}

void lineMove::Reset() {
    HideBoxes();
    for (int k = 1; k <= 4; ++k)
        if (engine::GameObject* piece = Piece(k)) piece->SetActive(true);
    SetPieceBodies(true, 0.0f, true);
    SetBars(kFullBar);
    for (int k = 1; k <= 4; ++k) {
        if (engine::GameObject* piece = Piece(k)) {
            piece->transform().SetLocalPosition({kStartX[k - 1], 0, 0});
            piece->transform().SetLocalRotationZ(0);
        }
    }
    if (onLine* marker = Marker()) marker->onBox = false;
    passline = 0;
}

engine::Routine lineMove::MoveBoxes() {
    while (true) {
        // Read once per frame, so the shift and the wrap test below agree on the direction even if
        // lineSpeed changes between frames.
        const float speed = lineSpeed;
        const float d = speed * static_cast<float>(RunState::allspeed) * engine::Time::deltaTime();
        // All pieces shift before the wrap tests, so a neighbour's x is already this frame's.
        for (int k = 1; k <= 4; ++k) {
            if (engine::GameObject* piece = Piece(k)) {
                engine::Vector3 p = piece->transform().localPosition();
                p.x += d;
                piece->transform().SetLocalPosition(p);
            }
        }
        if (speed != 0.0f) {
            for (int k = 1; k <= 4; ++k) {
                engine::GameObject* piece = Piece(k);
                if (!piece) continue;
                const float x = piece->transform().localPosition().x;
                // Moving right a piece goes in left of the next one in the ring; moving left,
                // right of the one before it.
                const int neighbour = speed > 0 ? k % 4 + 1 : (k + 2) % 4 + 1;
                // The ring closes at both ends: moving right, piece 4 follows piece 1; moving
                // left, piece 1 follows piece 4, since (1 + 2) % 4 + 1 is 4.
                engine::GameObject* other = Piece(neighbour);
                if (!other) continue;
                const bool wraps = speed > 0 ? x > limitpox : x < -limitpox;
                if (!wraps) continue;
                const float otherX = other->transform().localPosition().x;
                // The piece is off while it crosses over and is dealt, so it reappears in place
                // with its new look. With limitpox 4, piece 4 at 4.1 and piece 1 at -1.9, piece 4
                // moves to -3.9.
                piece->SetActive(false);
                piece->transform().SetLocalPosition(
                    {speed > 0 ? otherX - kPieceGap : otherX + kPieceGap, 0, 0});
                DealPiece(k);
                piece->SetActive(true);
            }
        }
        co_await engine::NextFrame{};
    }
}

void lineMove::NotMove() {
    // The slide must end here, or it would go on setting the positions of pieces that are meant to
    // fall.
    StopRoutine(kMoveBoxesRoutine);
    StartRoutine(kLineScaleRoutine, LineScale());
    lineScaleOn = true;
    if (lineFx) lineFx->SetActive(true);
    SetPieceBodies(false, 1.0f, false);
    passline = 1;
}

engine::Routine lineMove::LineScale() {
    // Starts from the bar's present width, so GoLine resumes where StopLine froze it. Without a
    // bar the width is 0 and the loop never runs, so the line is not switched off here.
    lineScaleX = line ? line->transform().localScale().x : 0.0f;
    while (lineScaleX > 0) {
        // At lineScaleSpeed 10 and allspeed 1 a full bar of 30 lasts about 3 seconds; doubling
        // allspeed halves that.
        lineScaleX -= static_cast<float>(lineScaleSpeed) * static_cast<float>(RunState::allspeed) *
                      engine::Time::deltaTime();
        if (lineScaleX < kBarGone) {
            onLine* marker = Marker();
            // The run fails only if the marker has the box on the line at this moment; otherwise
            // the line just disappears.
            if (marker && marker->onBox) {
                RunState::FailRun(FailCause::kBarRanOut, transform().position().y);
            }
            // Switching off ends both routines at their next wait; the bars still take this
            // last width.
            gameObject().SetActive(false);
        }
        SetBars(lineScaleX);
        co_await engine::NextFrame{};
    }
}

void lineMove::StopLineA() {
    lineScaleOn = false;
    StopRoutine(kLineScaleRoutine);
}

void lineMove::StopLine() {
    // On a line that still slides passline is 0, so this does nothing; StopLineA has no such
    // condition.
    if (passline != 1) return;
    lineScaleOn = false;
    StopRoutine(kLineScaleRoutine);
}

void lineMove::GoLine() {
    if (passline != 1) return;
    lineScaleOn = true;
    StartRoutine(kLineScaleRoutine, LineScale());
}
