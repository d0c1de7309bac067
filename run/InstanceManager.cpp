/*
 * Launches reward diamonds and settles them when the game quits. A launch takes a pooled object,
 * clears what its last flight left on it, fills in amount, label, start and target, then switches
 * it on and lets ClearDiaAni fly it. Quitting walks the same pool to complete the flights still
 * under way.
 */
#include "run/InstanceManager.h"

#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "run/ClearDiaAni.h"
#include "run/ObjectPooler.h"
#include "run/Wallet.h"
#include "run/WalletCount.h"

InstanceManager::~InstanceManager() {
    if (instance == this) instance = nullptr;
}

void InstanceManager::Awake() {
    if (instance == nullptr) instance = this;
}

void InstanceManager::MakeBonusDia(engine::Vector3 from, int kind, int amount) {
    engine::Scene* active = engine::SceneManager::ActiveScene();
    canvas = (active ? *active : scene()).Find("Canvas");

    ObjectPooler* pool = ObjectPooler::SharedInstance;
    engine::GameObject* dia = pool ? pool->GetPooledObject("dia") : nullptr;
    if (!dia) return;
    auto* ani = dia->GetComponent<ClearDiaAni>();
    if (!ani) {
        std::fprintf(stderr, "[reward] the pooled \"dia\" object has no ClearDiaAni\n");
        return;
    }

    engine::Transform& tr = dia->transform();
    dia->SetParent(canvas, true);
    tr.SetPosition({0.0f, 0.0f, 0.0f});
    tr.SetRotationZ(0.0f);
    tr.SetLocalScale({0.5f, 0.5f, 1.0f});

    ani->d = amount;
    ani->te = "+" + std::to_string(amount);

    // The start is set even if the target object is missing; only the target then keeps the value
    // from this copy's previous flight.
    auto aimAt = [&](engine::GameObject* targetObject) {
        ani->start = from;
        if (targetObject) ani->target = targetObject->transform().localPosition();
    };
    switch (kind) {
        case 1:
            aimAt(target01);
            break;
        case 2:
            ani->start = from;
            ani->target = kTarget02;
            break;
        case 3:
            tr.SetLocalScale({0.5f, 0.5f, 1.0f});
            aimAt(target03);
            break;
        case 4:
            aimAt(target04);
            break;
        default:
            break;
    }

    // Sky comes last, once the amount and both ends of the flight are in place. A kind outside 1
    // to 4 also gets here and flies with the old start and target.
    dia->SetActive(true);
    ani->Sky();
}

void InstanceManager::AddDia(int amount) {
    Wallet::Bank(*this, amount);
}

void InstanceManager::BankEverythingBeforeQuit() {
    if (ObjectPooler* pool = ObjectPooler::SharedInstance) {
        // Arrivals come before FinishAll because banking can start a new wallet count. Nothing set
        // off by Arrive may add to pooledObjects, as that would invalidate this loop.
        for (engine::GameObject* object : pool->pooledObjects) {
            auto* flight = object->GetComponent<ClearDiaAni>();
            if (flight && flight->InFlight()) flight->Arrive();
        }
    }
    WalletCount::FinishAll();
}
