#pragma once
// A public operation of a component with its arguments fixed, as the scene binds it to a control
// (Button) or to an animation event (AnimationClip). The scene names each binding with a readable
// label ("SetState(1)") for logs and dumps.

#include <cstdio>
#include <functional>
#include <typeinfo>

#include "platform/engine/GameObject.h"

namespace engine {

/// `(target.*op)(args...)` as a call; the target must outlive it (scene objects do).
template <class T, class... Params, class... Args>
std::function<void()> BindOperation(T& target, void (T::*op)(Params...), Args... args) {
    return [&target, op, args...] { (target.*op)(args...); };
}

/// The same operation on the component of type T of whichever object the call is handed, so one
/// binding serves every object that carries such a component. An object without one is told
/// on the debug log and nothing is called.
template <class T, class... Params, class... Args>
std::function<void(GameObject&)> BindOperationOn(void (T::*op)(Params...), Args... args) {
    return [op, args...](GameObject& object) {
        if (T* target = object.GetComponent<T>()) {
            (target->*op)(args...);
            return;
        }
        std::fprintf(stderr, "[engine] %s has no %s to call\n", object.name().c_str(),
                     typeid(T).name());
    };
}

}  // namespace engine
