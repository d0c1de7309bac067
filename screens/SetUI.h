#pragma once
// The "more games" links: the store pages of five other games of the maker.

#include "platform/engine/Component.h"

class SetUI : public engine::Component {
  public:
    /// Bound to the link controls: n 1 .. 5 opens store page n; any other n does nothing.
    /// Nothing is stored.
    void Link(int n);
};
