#pragma once
// The bonus-line cue: sounds when its object is switched on (the bonus diamond of a base line
// appearing in endless play).

#include "platform/engine/Component.h"

class LineOn : public engine::Component {
  public:
    /// Each time its object is switched on: the bonus-line sound.
    void OnEnable() override;
};
