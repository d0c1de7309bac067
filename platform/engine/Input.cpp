/*
 * Answers key queries by scanning the frame's queue; clearing keeps the vectors' capacity.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

bool Input::GetKeyDown(Key key) {
    return std::find(s_keys.begin(), s_keys.end(), key) != s_keys.end();
}

void Input::EndFrame() {
    s_pointer.clear();
    s_keys.clear();
}

}  // namespace engine
