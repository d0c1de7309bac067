#include "screens/bgMoveImage.h"

#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "run/RunState.h"

using engine::Random;

void bgMoveImage::OnEnable() {
    // The draws keep this order: x, direction, size, rise speed, spin speed.
    const float x = Random::Float(-3.0f, 3.0f);
    transform().SetPosition({x, CameraY() - kSpan, kDepth});
    spinDir = Random::Int(0, 1) == 0 ? 1 : -1;
    size = Random::Float(0.5f, 2.0f);
    riseSpeed = Random::Float(0.5f, 1.5f);
    spinSpeed = Random::Float(5.0f, 15.0f);
    transform().SetLocalScale({size, size, 1.0f});
    if (im) {
        if (auto* r = im->GetComponent<engine::SpriteRenderer>()) r->sprite = RunState::tesselL;
        if (auto* image = im->GetComponent<engine::Image>()) image->sprite = RunState::tesselL;
    }
    StartRoutine(kRiseRoutine, RiseRoutine());
    StartRoutine(kSpinRoutine, SpinRoutine());
}

float bgMoveImage::CameraY() const {
    // The main camera is the view's centre; without one the shapes rise around the origin.
    engine::GameObject* eye = scene().Find("Main Camera");
    return eye && eye->GetComponent<engine::Camera>() ? eye->transform().position().y : 0.0f;
}

engine::Routine bgMoveImage::RiseRoutine() {
    while (true) {
        engine::Vector3 p = transform().localPosition();
        p.y += riseSpeed * engine::Time::deltaTime();
        transform().SetLocalPosition(p);
        if (transform().position().y > CameraY() + kSpan) {
            // Switching off ends both routines; switching on again places it anew below.
            gameObject().SetActive(false);
            gameObject().SetActive(true);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine bgMoveImage::SpinRoutine() {
    while (true) {
        if (im) {
            engine::Transform& t = im->transform();
            t.SetLocalRotationZ(t.localRotationZ() +
                                spinSpeed * engine::Time::deltaTime() * float(spinDir));
        }
        co_await engine::NextFrame{};
    }
}
