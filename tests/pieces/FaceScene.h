/*
 * Gives a test a running engine with a built scene, short ways to reach its parts, and makers for
 * the objects that meet a face. SetUp resets the process-wide state, loads the scene and runs one
 * frame; Build, called by that load, fills the pointers that the helpers go through. Pieces,
 * frames and inner sprites are found by child index, so the order in which objects are created
 * matters to the helpers. They dereference what they find, so the names and indexes passed in must
 * exist.
 */
#pragma once
// A small headless scene for the faces and the box controller: the player box as the game
// builds it (faces, squares, frame, match mark, clear effects), a first platform, a pool with
// `bteffectCopies` contact effects, the sound service on a recording output, and lines made
// on demand, each a line object with four pieces tagged "boxAdd" as its children 2 to 5.
// Contacts are delivered by calling the handlers with the other side's collider, so a case
// says exactly which event it means; the jump cases let the physics run instead.

#include <gtest/gtest.h>

#include <string>

#include "pieces/baseline.h"
#include "pieces/box16.h"
#include "pieces/box16Move.h"
#include "pieces/box2.h"
#include "pieces/box2Move.h"
#include "pieces/box4.h"
#include "pieces/box4Move.h"
#include "pieces/box9.h"
#include "pieces/box9Move.h"
#include "pieces/boxMove.h"
#include "pieces/lineMove.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"
#include "run/SEmanager.h"
#include "run/SoundLibrary.h"
#include "scenes/PlayerBox.h"

/// One face kind with its piece kind, for typed cases.
template <class FaceT, class PieceT, int N>
struct FaceCase {
    using Face = FaceT;
    using Piece = PieceT;
    static constexpr int kSlots = N;
    // The number BoxSetActive takes for this face: 2, 4, 9 and 16 slots give 1, 2, 3 and 4. The
    // last branch also takes any other N, so a new size needs a branch of its own, here and in
    // kName.
    static constexpr int kFaceKind = N == 2 ? 1 : N == 4 ? 2 : N == 9 ? 3 : 4;
    static constexpr const char* kName = N == 2   ? "box2"
                                         : N == 4 ? "box4"
                                         : N == 9 ? "box9"
                                                  : "box16";
};
using Box2Case = FaceCase<box2, box2Move, 2>;
using Box4Case = FaceCase<box4, box4Move, 4>;
using Box9Case = FaceCase<box9, box9Move, 9>;
using Box16Case = FaceCase<box16, box16Move, 16>;

/// Slot k (1..16) of a carried piece, by its field name.
template <class Piece>
int& PieceSlot(Piece& p, int k) {
    // Returns a reference, so callers can write the slot as well as read it. Slots 1 and 2 are
    // expected on every piece type; the higher ones are compiled in only where the type has the
    // fields.
    switch (k) {
        case 1:
            return p.black01;
        case 2:
            return p.black02;
        default:
            break;
    }
    // The highest field of each group decides for the whole group. A piece type without black04
    // gets no case for 3 either, and asking for it reaches the throw at the end.
    if constexpr (requires { p.black04; }) {
        if (k == 3) return p.black03;
        if (k == 4) return p.black04;
    }
    if constexpr (requires { p.black09; }) {
        switch (k) {
            case 5:
                return p.black05;
            case 6:
                return p.black06;
            case 7:
                return p.black07;
            case 8:
                return p.black08;
            case 9:
                return p.black09;
            default:
                break;
        }
    }
    if constexpr (requires { p.black16; }) {
        switch (k) {
            case 10:
                return p.black10;
            case 11:
                return p.black11;
            case 12:
                return p.black12;
            case 13:
                return p.black13;
            case 14:
                return p.black14;
            case 15:
                return p.black15;
            case 16:
                return p.black16;
            default:
                break;
        }
    }
    // Reached for k below 1 and for a slot beyond those of the piece type, so a wrong number stops
    // the test instead of changing another slot.
    throw std::out_of_range("no such slot on this piece");
}

class FaceScene : public ::testing::Test {
  protected:
    static constexpr float kFrameSec = 1.0f / 60.0f;
    // Differs from the colours the tests paint with, so a repaint in the group colour can be
    // recognised.
    static constexpr engine::Color kGroup{0.2f, 0.6f, 1.0f, 1.0f};

    // Build reads this while SetUp loads the scene, so a derived fixture has to change it before
    // calling SetUp.
    int bteffectCopies = 2;

    engine::Engine game;
    engine::RecordingAudioOutput audio;
    // This pointer and the three below are filled by Build and own nothing. They are valid from
    // the load in SetUp until TearDown loads the empty scene.
    engine::Scene* scene = nullptr;
    engine::GameObject* box = nullptr;
    boxMove* controller = nullptr;
    ObjectPooler* pool = nullptr;

    void SetUp() override {
        // The resets come before the load, so the scene's components start from fresh statics
        // whichever test ran before. The fixed seed makes random choices repeat from run to run.
        engine::Time::Reset();
        engine::Random::Seed(7);
        RunState::ResetToClassSetUp();
        // The recorder is connected before the scene exists, so sounds played while it loads are
        // recorded too.
        engine::Audio::SetOutput(&audio);
        game.RegisterScene("faces", [this](engine::Scene& s) { Build(s); });
        game.RegisterScene("empty", [](engine::Scene&) {});
        game.LoadScene("faces");
        Step();
    }
    void TearDown() override {
        // The empty scene replaces the built one while the recorder is still connected. The output
        // is then cleared because the recorder is a member of this fixture, and the static pointer
        // to it would otherwise outlive it.
        game.LoadScene("empty");
        engine::Audio::SetOutput(nullptr);
        engine::Time::Reset();
        RunState::ResetToClassSetUp();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.Step(kFrameSec);
    }

    int Plays(std::string_view clip) const {
        // Counts over the whole recording since SetUp, not since the last call. Each comparison
        // adds 0 or 1.
        int n = 0;
        for (const auto& play : audio.Plays()) n += play.clipName == clip;
        return n;
    }

    /// The face object of that name ("box2" .. "box16").
    engine::GameObject& FaceObject(std::string_view name) {
        // Inactive objects are searched as well, so a face that is not the one switched on can
        // still be reached.
        return *scene->FindIncludingInactive(name);
    }
    template <class Face>
    Face& FaceOf(std::string_view name) {
        return *FaceObject(name).GetComponent<Face>();
    }
    engine::GameObject& MatchMark() { return *box->GetChild(6); }
    static engine::SpriteRenderer& SpriteOf(engine::GameObject* o) {
        return *o->GetComponent<engine::SpriteRenderer>();
    }
    static engine::SpriteRenderer& FrameOf(engine::GameObject& face) {
        // Child 2 of a face is its frame, an order set where the player box is built.
        return SpriteOf(face.GetChild(2));
    }
    static engine::SpriteRenderer& InnerOf(engine::GameObject* square) {
        return SpriteOf(square->GetChild(0));
    }

    /// A line of that kind at height y with four pieces at x -4, -2, 0, 2 (children 2 to 5),
    /// each with a trigger collider and a gravity-free body, as lines hold them before a landing.
    template <class Piece>
    engine::GameObject& MakeLine(const char* kind, float y) {
        engine::GameObject& line = scene->CreateObject(std::string("line of ") + kind);
        // Skipping three characters drops "box" from the kind, so "box16" gives the tag "line16".
        line.SetTag(std::string("line") + (kind + 3));
        line.transform().SetPosition({0, y, 0});
        // The bar and the surface must be created first, as children 0 and 1, to put the pieces at
        // 2 to 5, where the mover below and PieceOf look for them.
        scene->CreateObject("bar", &line);
        engine::GameObject& surface = scene->CreateObject("surface", &line);
        surface.SetTag("line");
        surface.transform().SetLocalPosition({0, -0.8f, 0});
        surface.AddComponent<engine::BoxCollider2D>(engine::Vector2{7.0f, 0.4f}).SetOneWay(true);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& piece =
                scene->CreateObject(std::string(kind) + " (" + std::to_string(i + 1) + ")", &line);
            piece.SetTag("boxAdd");
            piece.transform().SetLocalPosition({-4.0f + 2.0f * static_cast<float>(i), 0, 0});
            // Without gravity the pieces stay at the height of the line when a test steps the
            // game.
            piece.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
            piece.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.2f, 1.2f})
                .SetIsTrigger(true);
            piece.AddComponent<Piece>();
        }
        auto& mover = line.AddComponent<lineMove>();
        mover.box01 = line.GetChild(2);
        mover.box02 = line.GetChild(3);
        mover.box03 = line.GetChild(4);
        mover.box04 = line.GetChild(5);
        mover.line = line.GetChild(0);
        // The second bar and the effect are created after the pieces, as children 6 and 7, so they
        // do not shift the piece indexes.
        mover.line2 = &scene->CreateObject("bar2", &line);
        mover.lineFx = &scene->CreateObject("lineFx", &line);
        mover.lineFx->SetActive(false);
        return line;
    }
    template <class Piece>
    static Piece& PieceOf(engine::GameObject& line, int k) {
        // k runs from 1 to 4. Piece 1 is child 2, because the bar and the surface come before it.
        return *line.GetChild(static_cast<std::size_t>(k + 1))->GetComponent<Piece>();
    }
    static engine::Collider2D& ColliderOf(engine::GameObject& o) {
        return *o.GetComponent<engine::BoxCollider2D>();
    }

    /// A base line's collider tagged "baseline" with those settings.
    engine::GameObject& MakeBaseLine(int lineSet, int lineSetC, float y = 0) {
        engine::GameObject& root = scene->CreateObject("bline");
        root.SetTag("bline");
        root.transform().SetPosition({0, y, 0});
        // The collider sits on a child of the root, and that child is what the function returns,
        // since the face's exit handler is given its collider and looks at its tag.
        engine::GameObject& collider = scene->CreateObject("baseline", &root);
        collider.SetTag("baseline");
        collider.AddComponent<engine::BoxCollider2D>(engine::Vector2{7.0f, 0.4f})
            .SetIsTrigger(true);
        auto& line = collider.AddComponent<baseline>();
        line.lineSet = lineSet;
        line.lineSetC = lineSetC;
        return collider;
    }

    /// The contact effects in the pool that are switched on.
    int EffectsOn() const {
        int n = 0;
        // Build gives the pool a single kind of item, so counting all pooled objects counts
        // contact effects only.
        for (engine::GameObject* o : pool->pooledObjects) n += o->activeSelf();
        return n;
    }

  private:
    static engine::Prefab EffectPrefab() {
        return {"bteffect", [](engine::Scene& s) -> engine::GameObject& {
                    engine::GameObject& fx = s.CreateObject("bteffect");
                    // A copy starts switched off, which marks it as free. The odd scale and
                    // rotation give a landing something to undo, so a test can see whether it set
                    // them.
                    fx.SetActive(false);
                    fx.transform().SetLocalScale({3, 3, 1});
                    fx.transform().SetLocalRotationZ(30);
                    fx.AddComponent<engine::ParticleSystem>();
                    return fx;
                }};
    }

    void Build(engine::Scene& s) {
        scene = &s;
        engine::GameObject& poolObject = s.CreateObject("ObjectPooler");
        pool = &poolObject.AddComponent<ObjectPooler>();
        pool->itemsToPool.push_back({EffectPrefab(), bteffectCopies, false});
        engine::GameObject& sound = s.CreateObject("SEmanager");
        sound.AddComponent<engine::AudioSource>();
        auto& se = sound.AddComponent<SEmanager>();
        se.boxTouchSE = SoundLibrary::Clip("boxTouchSE");
        se.boxClearSE = SoundLibrary::Clip("boxClearSE");
        se.matchboxSE = SoundLibrary::Clip("matchboxSE");
        engine::GameObject& first = s.CreateObject("firstline");
        first.SetTag("firstline");
        first.transform().SetLocalPosition({0, -2.8f, 0});
        first.AddComponent<engine::BoxCollider2D>(engine::Vector2{7.0f, 0.4f}).SetOneWay(true);
        // Builds the box with its faces and its controller. The controller is read from the same
        // object, so it lives as long as the box.
        box = &BuildPlayerBox(s);
        controller = box->GetComponent<boxMove>();
    }
};
