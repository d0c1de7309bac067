#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Button::AddListener(std::string label, std::function<void()> call) {
    m_labels.push_back(std::move(label));
    m_calls.push_back(std::move(call));
}

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // A call may bind or unbind nothing, but it may switch this button off: finish the list.
    for (std::size_t i = 0; i < m_calls.size(); ++i) m_calls[i]();
    return true;
}

}  // namespace engine
