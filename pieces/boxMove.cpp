/*
 * Keeps the player's box in step with the lines it touches. Contacts with landing surfaces set
 * online and store the surface in lastLine, which CheckLineOn reads later; leaving a base line
 * picks the next face and clears the slot flags. The face tint and the item 1 check find their
 * targets with short raycasts, so their result depends on where the box stands at the call.
 * CheckItmeDia leads through CheckItemLine to SetItemBox, which marks the pieces of the line
 * found.
 */
#include "pieces/boxMove.h"

#include <string_view>

#include "pieces/baseline.h"
#include "pieces/box16.h"
#include "pieces/box16Move.h"
#include "pieces/box2.h"
#include "pieces/box2Move.h"
#include "pieces/box4.h"
#include "pieces/box4Move.h"
#include "pieces/box9.h"
#include "pieces/box9Move.h"
#include "pieces/lineMove.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/RunState.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kRight{1, 0};
constexpr Vector2 kUp{0, 1};
constexpr float kRayLength = 1.0f;
// The pieces of the line above stand 2 units over the box; the next line's collider 1 unit.
constexpr Vector2 kPieceRayFrom{0, 2};
constexpr Vector2 kItemRayFrom{0, 1};

bool IsLanding(const GameObject& o) {
    return o.CompareTag("line") || o.CompareTag("baseline") || o.CompareTag("firstline");
}

// The four pieces of a line are its children 2 to 5.
template <class Piece>
void MarkLinePieces(GameObject* line) {
    if (!line) return;
    // Missing children and children without this kind's component are skipped, so a partly built
    // line is still marked as far as it goes.
    for (std::size_t i = 2; i <= 5; ++i)
        if (GameObject* child = line->GetChild(i))
            if (auto* piece = child->GetComponent<Piece>()) piece->item01 = 1;
}

// The whole name must match: for kind "box2" only "box2 (1)" to "box2 (4)" pass, so "box2 (5)" or
// a name with a suffix does not.
bool NamedPiece(std::string_view name, std::string_view kind) {
    for (char n = '1'; n <= '4'; ++n) {
        const std::string expected = std::string(kind) + " (" + n + ")";
        if (name == expected) return true;
    }
    return false;
}

}  // namespace

void boxMove::BoxSetActive(int kind) {
    if (kind < 1 || kind > 4) return;
    GameObject* faces[] = {box2, box4, box9, box16};
    // Faces below and above the chosen one are hidden in two passes around it: kind 3 hides box2
    // and box4, shows box9, then hides box16.
    for (int k = 1; k < kind; ++k)
        if (faces[k - 1]) faces[k - 1]->SetActive(false);
    if (GameObject* chosen = faces[kind - 1]) {
        chosen->transform().SetLocalRotationZ(0);
        chosen->SetActive(true);
        // The tint comes from the piece the ray meets at this moment; with none there, the face
        // keeps the colour it had.
        RayCheckColor(chosen);
    }
    for (int k = kind + 1; k <= 4; ++k)
        if (faces[k - 1]) faces[k - 1]->SetActive(false);
}

void boxMove::RayCheckColor(GameObject* face) {
    const Vector2 from = transform().position().xy() + kPieceRayFrom;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, kRight, kRayLength, &gameObject());
    if (!hit || !face || !hit.gameObject->CompareTag("boxAdd")) return;
    GameObject& piece = *hit.gameObject;
    if (face == box2) {
        auto* p = piece.GetComponent<box2Move>();
        // The leading :: is needed because the member pointer box2 hides the class of the same
        // name; the other three faces need it too.
        auto* f = face->GetComponent<::box2>();
        if (p && f) f->SetColor(p->bcolor);
    } else if (face == box4) {
        auto* p = piece.GetComponent<box4Move>();
        auto* f = face->GetComponent<::box4>();
        if (p && f) f->SetColor(p->bcolor);
    } else if (face == box9) {
        auto* p = piece.GetComponent<box9Move>();
        auto* f = face->GetComponent<::box9>();
        if (p && f) f->SetColor(p->bcolor);
    } else if (face == box16) {
        auto* p = piece.GetComponent<box16Move>();
        auto* f = face->GetComponent<::box16>();
        if (p && f) f->SetColor(p->bcolor);
    }
}

void boxMove::CheckLineOn() {
    if (!lastLine) return;
    GameObject& surface = lastLine->gameObject();
    GameObject* line = surface.parent();
    // A base line or first line gives 0, as does a "lineC" parent or a line whose bar is frozen or
    // not yet started.
    const bool usable = surface.CompareTag("line") && line && !line->CompareTag("lineC") &&
                        line->GetComponent<lineMove>() &&
                        line->GetComponent<lineMove>()->lineScaleOn;
    RunState::checkitem02 = usable ? 1 : 0;
}

void boxMove::CheckItmeDia() {
    if (RunState::dia >= 100) CheckItemLine();
}

void boxMove::CheckItemLine() {
    const Vector2 from = transform().position().xy() + kItemRayFrom;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, kUp, kRayLength, &gameObject());
    // A miss leaves checkitem01 at its last value; only a hit decides it, 0 for a base line and 1
    // for anything else.
    if (!hit) return;
    if (hit.gameObject->CompareTag("baseline")) {
        RunState::checkitem01 = 0;
        return;
    }
    RunState::checkitem01 = 1;
    SetItemBox();
}

void boxMove::SetItemBox() {
    const Vector2 from = transform().position().xy() + kPieceRayFrom;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, kRight, kRayLength, &gameObject());
    // Without a piece at the ray the hint is not given, though checkitem01 has already been set to
    // 1.
    if (!hit || !hit.gameObject->CompareTag("boxAdd")) return;
    const std::string& name = hit.gameObject->name();
    GameObject* line = hit.gameObject->parent();
    if (NamedPiece(name, "box2"))
        MarkLinePieces<box2Move>(line);
    else if (NamedPiece(name, "box4"))
        MarkLinePieces<box4Move>(line);
    else if (NamedPiece(name, "box9"))
        MarkLinePieces<box9Move>(line);
    else if (NamedPiece(name, "box16"))
        MarkLinePieces<box16Move>(line);
    if (itemB01) itemB01->SetActive(false);
    if (itemB01text) itemB01text->SetActive(true);
}

void boxMove::OnTriggerEnter2D(engine::Collider2D& other) {
    Land(other);
}

void boxMove::OnTriggerStay2D(engine::Collider2D& other) {
    // Once online is 1, staying contacts are ignored, so lastLine then changes only when another
    // landing surface is entered.
    if (RunState::online != 1) Land(other);
}

void boxMove::Land(engine::Collider2D& surface) {
    if (!IsLanding(surface.gameObject())) return;
    // "Not rising" as the one-way surface judges it: a box it holds up has landed, whatever
    // the solver's noise in its resting speed.
    auto* body = GetComponent<engine::Rigidbody2D>();
    // A rising box leaves online and lastLine untouched; OnTriggerStay2D tries again while online
    // is not 1. A box without a body counts as landed.
    if (body && body->velocity().y > engine::Collider2D::kRisingSpeed) return;
    RunState::online = 1;
    lastLine = &surface;
}

void boxMove::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("baseline")) return;
    if (const auto* line = other.gameObject().GetComponent<baseline>()) BoxSetActive(line->lineSet);
    // The flags are cleared even when lineSet is outside 1 to 4 and the face stays the same.
    ResetInBlack();
}

void boxMove::ResetInBlack() {
    for (int k = 1; k <= 16; ++k) RunState::inblack[k] = 0;
}
