#include "screens/tessels.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "run/RunState.h"

void tessels::OnEnable() {
    const engine::Sprite shape =
        gameObject().name() == "blackL" ? RunState::tessel : RunState::tesselL;
    // Before the game has set a mode's shape (objects shown while the scene is built) the
    // authored picture stays, rather than none.
    if (!shape) return;
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sprite = shape;
    if (auto* image = GetComponent<engine::Image>()) image->sprite = shape;
}
