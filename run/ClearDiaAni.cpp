/*
 * Animates one reward diamond as a routine and banks its value at the end. The label has to be
 * filled in before the object is switched on, since OnEnable shows it then. ClearDiaRoutine moves
 * the diamond once a frame until it is near the target height, then hands over to Arrive.
 */
#include "run/ClearDiaAni.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "run/InstanceManager.h"
#include "run/SEmanager.h"

void ClearDiaAni::OnEnable() {
    if (textOj) textOj->SetText(te);
}

void ClearDiaAni::Sky() {
    StartRoutine(kRoutineName, ClearDiaRoutine());
}

bool ClearDiaAni::InFlight() const {
    return gameObject().activeInHierarchy() && RoutineCount(kRoutineName) > 0;
}

void ClearDiaAni::Arrive() {
    SEmanager::Play(&SEmanager::PlayDiaSE);
    if (InstanceManager::instance) InstanceManager::instance->AddDia(d);
    // Ends the routine as well, so InFlight turns false and d is not banked a second time.
    StopAllRoutines();
    gameObject().SetActive(false);
}

engine::Routine ClearDiaAni::ClearDiaRoutine() {
    engine::Transform& tr = transform();
    t = 0.0f;
    startScale = tr.localScale();
    endScale = {2.0f * startScale.x, 2.0f * startScale.y, startScale.z};
    for (;;) {
        if (t >= 1.0f) co_return;
        // A zero flight time means "arrive now", not a division by zero that stalls the flight.
        t += moveTime > 0.0f ? engine::Time::deltaTime() / moveTime : 1.0f;
        tr.SetLocalPosition(start + (target - start) * curve.Evaluate(t));
        tr.SetLocalScale(startScale + (endScale - startScale) * curvesc.Evaluate(t));
        // Only the height decides: with target.y at 400 the flight ends above 399.9.
        if (tr.localPosition().y > target.y - kArrivalSlack) {
            Arrive();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
