#pragma once
// A bare scene holding pooled-style copies of the line templates, stepped by hand at 1/60 s, for
// the unit tests of the lines and their pieces. No game manager, no pool: a test sets the run
// state itself and takes the copies from `copies`.

#include <gtest/gtest.h>

#include <vector>

#include "pieces/CarriedPiece.h"
#include "pieces/lineMove.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "run/RunState.h"
#include "scenes/LineTemplates.h"

class LineScene : public ::testing::Test {
  protected:
    static constexpr float kFrameSec = 1.0f / 60.0f;

    void SetUp() override {
        RunState::ResetToClassSetUp();
        engine::Time::Reset();
        engine::Random::Seed(7);
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    /// Loads a scene with one switched-off copy of each template given.
    void Load(std::vector<engine::Prefab> templates) {
        m_engine.RegisterScene("lines", [this, templates](engine::Scene& s) {
            copies.clear();
            for (const engine::Prefab& p : templates) copies.push_back(&s.Instantiate(p));
        });
        ASSERT_TRUE(m_engine.LoadScene("lines"));
    }
    engine::Scene& scene() { return *m_engine.activeScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine.Step(kFrameSec);
    }

    /// Sets up copy `i` as a generator does and switches it on.
    lineMove& Spawn(std::size_t i, float speed, int cells = 1,
                    engine::Color color = engine::Color::Bytes(132, 194, 85), float y = 0) {
        engine::GameObject& o = *copies.at(i);
        o.transform().SetPosition({0, y, 0});
        auto& line = *o.GetComponent<lineMove>();
        line.Reset();
        line.lineSpeed = speed;
        line.lineScaleSpeed = 3.0f;
        line.bcount = cells;
        line.lineboxColor = color;
        o.SetActive(true);
        return line;
    }
    static CarriedPiece& PieceOf(lineMove& line, int k) {
        return *line.Piece(k)->GetComponent<CarriedPiece>();
    }
    static float X(lineMove& line, int k) { return line.Piece(k)->transform().localPosition().x; }

    std::vector<engine::GameObject*> copies;

  private:
    engine::Engine m_engine;
};
