#pragma once
// A picture of the current mode's shape: the small one on an object named "blackL", the large
// one on any other. Taken each time it is shown, so a mode change shows at the next showing; until
// the game has a shape, the authored picture stays.

#include "platform/engine/Component.h"

class tessels : public engine::Component {
  public:
    /// Each time it is shown: sets the sprite of its SpriteRenderer or Image.
    void OnEnable() override;
};
