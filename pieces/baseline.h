#pragma once
// The base line that closes a group of lines. Passing it empties the player's face and tells
// the box which face comes next (the faces and the box read lineSet and lineSetC); in endless
// play it carries a bonus diamond, paid once when the box leaves it. The component sits on the
// base line's collider object, tagged "baseline", a child of the pooled "bline" object.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class baseline : public engine::Component {
  public:
    /// Face kind for the next group (1 two slots .. 4 sixteen; other values keep the face);
    /// set by the line generators.
    int lineSet = 0;
    /// The endless pattern that follows; 4 and 8 make the nine- and sixteen-slot faces mark one
    /// slot of their own. Only carried here.
    int lineSetC = 0;
    /// The bonus diamond shown on the line; may be unset.
    engine::GameObject* dia = nullptr;
    /// The line's effect sprite, tinted here.
    engine::GameObject* lineFx = nullptr;
    /// World position of the collider that left the trigger last.
    engine::Vector3 exitPos{};

    /// Each spawn: tint, hide the own sprite, show the diamond only in endless play.
    void OnEnable() override;
    /// A "baselineOff" collider switches the whole base line off.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The box leaving: white tint, own sprite shown, the diamond paid in endless play.
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
