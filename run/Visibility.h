#pragma once
// Showing and hiding scene objects that the scene may have left unset.

#include "platform/engine/GameObject.h"

/// Whether the object is switched on itself (whatever its parents); false when it is not set.
[[nodiscard]] inline bool IsShown(const engine::GameObject* object) {
    return object && object->activeSelf();
}

/// Switches the object on or off; nothing when it is not set.
inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
