#pragma once
// The contact marker under a line: tells the line whether the player's box stands on it, so a
// bar running out under the box fails the run.

#include "platform/engine/Component.h"

class onLine : public engine::Component {
  public:
    /// True while a collider tagged "box" is inside the marker's trigger; a line's Reset
    /// clears it.
    bool onBox = false;

    /// A collider tagged "box" came in; other tags change nothing.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// A collider tagged "box" went out; other tags change nothing.
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
