#include "pieces/boxMove.h"

#include "platform/engine/GameObject.h"

void boxMove::BoxSetActive(int kind) {
    if (kind < 1 || kind > 4) return;
    engine::GameObject* faces[] = {box2, box4, box9, box16};
    for (int k = 1; k <= 4; ++k)
        if (faces[k - 1]) faces[k - 1]->SetActive(k == kind);
}
