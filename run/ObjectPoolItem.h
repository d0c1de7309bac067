#pragma once

#include "platform/engine/Scene.h"

/// One kind of pooled object, filled in by the scene: the template (its tag is the kind's pool
/// tag), how many copies to make before the first frame, and whether a request that finds no
/// free copy may make one more.
struct ObjectPoolItem {
    engine::Prefab objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
};
