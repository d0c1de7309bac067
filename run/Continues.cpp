#include "run/Continues.h"

#include "pieces/box16.h"
#include "pieces/box2.h"
#include "pieces/box4.h"
#include "pieces/box9.h"
#include "pieces/lineMove.h"
#include "platform/engine/Scene.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"
#include "run/SEmanager.h"
#include "run/Visibility.h"
#include "run/Wallet.h"

using namespace StateCode;

namespace {

// Restores the face on `object` when it is the one shown; says whether it was.
template <class Face>
bool RestoreFace(engine::GameObject* object) {
    if (!IsShown(object)) return false;
    if (RunState::contiset == static_cast<int>(FailCause::kPiece))
        if (auto* face = object->GetComponent<Face>()) face->SetConti();
    return true;
}

}  // namespace

void Continues::CheckConti() {
    const bool offer = RunState::conti <= 1;
    if (offer) SetShown(contiPanel, true);
    RunState::state = AfterFail(RunState::state, offer);
}

void Continues::SubDia() {
    if (!Wallet::Affords(RunState::contidia)) {
        gm.RefuseShortWallet();
        return;
    }
    SetContiYes();
    RunState::conti += 1;
    if (Wallet::Spend(gm, RunState::contidia, gm.items.subingRed))
        SEmanager::Play(&SEmanager::PlayButtonSE);
}

void Continues::SetContiYes() {
    switch (static_cast<FailCause>(RunState::contiset)) {
        case FailCause::kPiece:  // back to the line below, from which the box jumped
            contiLineReset = 1;
            contiY = RunState::nowpoy - 2;
            RunState::floor -= 1;  // the failing piece had counted a floor
            break;
        case FailCause::kBarRanOut:  // back onto the height of the line under the box
            contiLineReset = 1;
            contiY = RunState::nowpoy;
            break;
        default:
            SetShown(contiPanel, false);
            return;
    }
    SetShown(gm.boxMove, false);
    ResetDeathLines();
    SpawnContiLine();
    PlaceContiBox();
    if (IsShown(gm.endlessScore)) {
        RunState::count = GameManager::kCountdownSec;
        RunState::state = kEndlessCountdown;
    } else if (IsShown(gm.stageUI)) {
        RunState::count = GameManager::kCountdownSec;
        RunState::state = kStageCountdown;
    }
    SetShown(contiPanel, false);
}

void Continues::ContiXbutton() {
    if (IsShown(gm.endlessScore))
        RunState::state = kEndlessGameOver;
    else if (IsShown(gm.stageUI))
        RunState::state = kStageGameOver;
}

void Continues::ResetDeathLines() {
    gm.scene().ForEachWithTag("line", [this](engine::GameObject& surface) {
        engine::GameObject* line = surface.parent();
        if (!line) return;
        const float y = line->transform().position().y;
        if (y == RunState::nowpoy && contiLineReset == 1) {
            // Its pieces were stopped by the landing: back as untouched pieces, sliding.
            if (auto* moving = line->GetComponent<lineMove>()) {
                moving->Reset();
                moving->StartRoutine(lineMove::kMoveBoxesRoutine, moving->MoveBoxes());
            }
            contiLineReset = 0;
        }
        if (y == contiY) line->SetActive(false);
    });
}

void Continues::SpawnContiLine() {
    ObjectPooler::Spawn("lineC", {0, contiY, 0});
}

void Continues::PlaceContiBox() {
    if (gm.boxMove) {
        gm.boxMove->transform().SetPosition({0, contiY, 0});
        gm.boxMove->transform().SetLocalRotationZ(0);
    }
    // The face the box wears is the first one shown.
    if (!RestoreFace<::box2>(gm.box2) && !RestoreFace<::box4>(gm.box4) &&
        !RestoreFace<::box9>(gm.box9))
        RestoreFace<::box16>(gm.box16);
    SetShown(gm.boxMove, true);
}
