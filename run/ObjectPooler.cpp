/*
 * Fills the pool once, on Start or on the first earlier request, and then serves requests by
 * scanning the copies for an inactive one with the right tag. Being switched off is the only sign
 * that a copy is free.
 */
#include "run/ObjectPooler.h"

#include <cstdio>

#include "platform/engine/Scene.h"

ObjectPooler::~ObjectPooler() {
    if (SharedInstance == this) SharedInstance = nullptr;
}

void ObjectPooler::Awake() {
    SharedInstance = this;
}

void ObjectPooler::Start() {
    MakeInitialCopies();
}

void ObjectPooler::MakeInitialCopies() {
    if (m_filled) return;
    m_filled = true;
    pooledObjects.clear();
    std::size_t total = 0;
    for (const ObjectPoolItem& item : itemsToPool)
        if (item.amountToPool > 0) total += static_cast<std::size_t>(item.amountToPool);
    pooledObjects.reserve(total);
    for (const ObjectPoolItem& item : itemsToPool)
        for (int i = 0; i < item.amountToPool; ++i) MakeCopy(item);
}

engine::GameObject* ObjectPooler::MakeCopy(const ObjectPoolItem& item) {
    if (!item.objectToPool.build) {
        std::fprintf(stderr, "[pool] the item tagged \"%s\" has no template; no copy made\n",
                     item.objectToPool.tag.c_str());
        return nullptr;
    }
    engine::GameObject& copy = scene().Instantiate(item.objectToPool);
    copy.SetParent(nullptr);
    copy.SetActive(false);
    pooledObjects.push_back(&copy);
    return &copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    MakeInitialCopies();
    // Taking a copy does not reserve it: a second request before the first caller switches it on
    // returns the same object.
    for (engine::GameObject* o : pooledObjects)
        if (!o->activeInHierarchy() && o->CompareTag(tag)) return o;
    for (const ObjectPoolItem& item : itemsToPool) {
        if (item.objectToPool.tag == tag && item.shouldExpand) return MakeCopy(item);
    }
    return nullptr;
}
