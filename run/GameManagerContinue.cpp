// GameManager: continuing a failed run once. After a fail the offer is made (or the run ends);
// a continue puts the box and the lines back so that play resumes after a 3-second count-down
// with the face as it was before the failing piece.

#include "pieces/box16.h"
#include "pieces/box2.h"
#include "pieces/box4.h"
#include "pieces/box9.h"
#include "pieces/lineMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"

using namespace StateCode;

namespace {

bool Shown(const engine::GameObject* o) {
    return o && o->activeSelf();
}

// Restores the face on `object` when it is the one shown; says whether it was.
template <class Face>
bool RestoreFace(engine::GameObject* object) {
    if (!Shown(object)) return false;
    if (RunState::contiset == 1)
        if (auto* face = object->GetComponent<Face>()) face->SetConti();
    return true;
}

}  // namespace

void GameManager::CheckConti() {
    if (conti > 1) {
        if (state == kEndlessFail)
            state = kEndlessGameOver;
        else if (state == kStageFail)
            state = kStageGameOver;
        return;
    }
    SetShown(contiPanel, true);
    if (state == kEndlessFail)
        state = kEndlessContinueOffer;
    else if (state == kStageFail)
        state = kStageContinueOffer;
}

void GameManager::SetContiYes() {
    switch (contiset) {
        case 1:  // a piece failed the face: back to the line below, from which the box jumped
            contiLineReset = 1;
            contiY = nowpoy - 2;
            floor -= 1;  // the failing piece had counted a floor
            break;
        case 2:  // the bar ran out under the box: back onto that height
            contiLineReset = 1;
            contiY = nowpoy;
            break;
        default:
            SetShown(contiPanel, false);
            return;
    }
    SetShown(boxMove, false);
    ResetDeathLines();
    SpawnContiLine();
    PlaceContiBox();
    if (Shown(endlessScore)) {
        count = kCountdownSec;
        state = kEndlessCountdown;
    } else if (Shown(stageUI)) {
        count = kCountdownSec;
        state = kStageCountdown;
    }
    SetShown(contiPanel, false);
}

void GameManager::ContiXbutton() {
    if (Shown(endlessScore))
        state = kEndlessGameOver;
    else if (Shown(stageUI))
        state = kStageGameOver;
}

void GameManager::ResetDeathLines() {
    scene().ForEachWithTag("line", [this](engine::GameObject& surface) {
        engine::GameObject* line = surface.parent();
        if (!line) return;
        const float y = line->transform().position().y;
        if (y == nowpoy && contiLineReset == 1) {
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

void GameManager::SpawnContiLine() {
    ObjectPooler::Spawn("lineC", {0, contiY, 0});
}

void GameManager::PlaceContiBox() {
    if (boxMove) {
        boxMove->transform().SetPosition({0, contiY, 0});
        boxMove->transform().SetLocalRotationZ(0);
    }
    // The face the box wears is the first one shown.
    if (!RestoreFace<::box2>(box2) && !RestoreFace<::box4>(box4) && !RestoreFace<::box9>(box9))
        RestoreFace<::box16>(box16);
    SetShown(boxMove, true);
}
