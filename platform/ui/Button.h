#pragma once
// A control that calls the operations the scene binds to it when pressed. Its hit area is its
// RectTransform's rectangle.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Operation.h"

namespace engine {

class Button : public Component {
  public:
    /// A non-interactable button ignores presses (and draws greyed).
    bool interactable = true;
    /// A key that presses it too, as a touch would (the jump control answers Space).
    std::optional<Key> hotkey;

    /// Adds an operation to call on a press, with a readable name for logs ("SetState(1)").
    void AddListener(std::string label, std::function<void()> call);
    /// Binds a public operation of a component: button.Bind("SetState(1)", gm,
    /// &GameManager::SetState, 1).
    template <class T, class... Params, class... Args>
    void Bind(std::string label, T& target, void (T::*op)(Params...), Args... args) {
        AddListener(std::move(label), BindOperation(target, op, args...));
    }
    const std::vector<std::string>& listenerLabels() const { return m_labels; }

    /// Calls every bound operation in binding order, if the button is active in the hierarchy,
    /// enabled and interactable; returns whether it did.
    bool Press();

  private:
    std::vector<std::string> m_labels;
    std::vector<std::function<void()>> m_calls;
};

}  // namespace engine
