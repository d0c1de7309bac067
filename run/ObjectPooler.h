#pragma once
// The pool of everything that comes and goes during play (lines, effects, decorations, reward
// diamonds). Copies are made before play and handed out by tag; an owner returns one by
// switching it off. GetPooledObject never switches a copy on, never marks one as taken and never
// destroys one; Spawn is the usual way in: take, place, switch on.

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "run/ObjectPoolItem.h"

class ObjectPooler : public engine::Component {
  public:
    /// The scene's pooler: set by every pooler's Awake (the latest wins), cleared when that
    /// pooler goes with its scene.
    static inline ObjectPooler* SharedInstance = nullptr;

    /// The kinds, in order; set by the scene, read only.
    std::vector<ObjectPoolItem> itemsToPool;
    /// Every copy made, in the order made.
    std::vector<engine::GameObject*> pooledObjects;

    ~ObjectPooler() override;
    /// Registers this pooler as SharedInstance.
    void Awake() override;
    /// Before the first frame: makes amountToPool copies of each item, in list order, at the
    /// scene's top level, switched off.
    void Start() override;

    /// The first copy in pooledObjects with that tag that is not active in the hierarchy;
    /// failing that, one new copy of the first expandable item with that tag; else nullptr.
    /// The copy comes back switched off; the caller places it and switches it on. Allocates
    /// only when it makes a copy. A request that comes before Start (from a component whose
    /// Start ran first) makes the pre-play copies first.
    engine::GameObject* GetPooledObject(std::string_view tag);

    /// Takes a copy with that tag, puts it at `position` with no rotation and scale 1, lets
    /// `prepare(object)` fill in what it needs before it wakes, and switches it on. Returns it, or
    /// nullptr (and prepares nothing) when the pool has none. A static helper, so that a missing
    /// pooler is the same as an empty one.
    template <class Prepare>
    static engine::GameObject* Spawn(std::string_view tag, engine::Vector3 position,
                                     Prepare&& prepare) {
        engine::GameObject* object =
            SharedInstance ? SharedInstance->GetPooledObject(tag) : nullptr;
        if (!object) return nullptr;
        engine::Transform& placed = object->transform();
        placed.SetPosition(position);
        placed.SetRotationZ(0);
        placed.SetLocalScale({1, 1, 1});
        prepare(*object);
        object->SetActive(true);
        return object;
    }
    static engine::GameObject* Spawn(std::string_view tag, engine::Vector3 position) {
        return Spawn(tag, position, [](engine::GameObject&) {});
    }

  private:
    void MakeInitialCopies();
    engine::GameObject* MakeCopy(const ObjectPoolItem& item);

    bool m_filled = false;
};
