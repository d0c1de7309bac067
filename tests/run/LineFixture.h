#pragma once
// The scene "game" after its start-up frame, from a fresh process state, with what the stage
// builder and the endless generator tests read back: every pooled line switched on, by height,
// with the values the builders set on it, and a way to shrink the pool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pieces/baseline.h"
#include "pieces/lineMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"
#include "tests/support/SceneFixture.h"

/// A pooled line as a builder left it.
struct Spawned {
    engine::GameObject* object = nullptr;
    std::string tag;
    float y = 0;
    // Ordinary lines.
    float lineSpeed = 0;
    float lineScaleSpeed = 0;
    int bcount = 0;
    engine::Color color;
    // Base lines.
    int lineSet = 0;
    int lineSetC = 0;

    bool IsBase() const { return tag == "bline"; }
};

class LineFixture : public SceneFixture {
  protected:
    void SetUp() override {
        RunState::ResetToClassSetUp();
        engine::Random::Seed(1);
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
        ASSERT_NE(ObjectPooler::SharedInstance, nullptr);
    }

    GameManager& gm() { return *Scene().Find("GameManager")->GetComponent<GameManager>(); }
    ObjectPooler& pool() { return *ObjectPooler::SharedInstance; }

    static bool IsLineTag(std::string_view tag) {
        return tag == "line2" || tag == "line4" || tag == "line9" || tag == "line16" ||
               tag == "bline";
    }

    static Spawned Read(engine::GameObject& o) {
        Spawned s;
        s.object = &o;
        s.tag = o.tag();
        s.y = o.transform().position().y;
        if (auto* move = o.GetComponent<lineMove>()) {
            s.lineSpeed = move->lineSpeed;
            s.lineScaleSpeed = move->lineScaleSpeed;
            s.bcount = move->bcount;
            s.color = move->lineboxColor;
        }
        if (auto* base = o.GetComponentInChildren<baseline>(true)) {
            s.lineSet = base->lineSet;
            s.lineSetC = base->lineSetC;
        }
        return s;
    }

    /// Every pooled line that is switched on, from the bottom up.
    std::vector<Spawned> ActiveLines() {
        std::vector<Spawned> lines;
        for (engine::GameObject* o : pool().pooledObjects)
            if (o->activeSelf() && IsLineTag(o->tag())) lines.push_back(Read(*o));
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Spawned& a, const Spawned& b) { return a.y < b.y; });
        return lines;
    }

    /// The ordinary lines of ActiveLines().
    std::vector<Spawned> OrdinaryLines() {
        std::vector<Spawned> lines = ActiveLines();
        std::erase_if(lines, [](const Spawned& s) { return s.IsBase(); });
        return lines;
    }

    /// Leaves `keep` copies of that tag to the pool and lets it make no more; the other copies
    /// are switched off and retagged, so neither the pool nor the run sees them.
    void LimitPool(std::string_view tag, int keep) {
        for (ObjectPoolItem& item : pool().itemsToPool)
            if (item.objectToPool.tag == tag) item.shouldExpand = false;
        int kept = 0;
        for (engine::GameObject* o : pool().pooledObjects) {
            if (!o->CompareTag(tag)) continue;
            if (kept < keep) {
                ++kept;
                continue;
            }
            o->SetActive(false);
            o->SetTag("spare");
        }
    }

    /// Switches every line off, as the run flow does before a run.
    void ClearLines() { gm().HideAllLines(); }
};
