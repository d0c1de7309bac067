#pragma once
// The player face of two slots, each shown by two squares (slot 1: squares 1 and 3,
// slot 2: squares 2 and 4).
// Its rules are the family's (FaceRules, driven by its row of FaceKind); this class names
// its fields and routes the engine's contacts to them.

#include "pieces/FaceRules.h"
#include "platform/engine/Component.h"

class box2 : public engine::Component {
    face::FaceRules m_face{*this, face::kBox2};

  public:
    /// Slot counts: 0 empty, 1 filled, 2 or more overlapped.
    int& black01 = m_face.black[1];
    int& black02 = m_face.black[2];
    /// The squares that show the slots, set by the scene.
    engine::GameObject*& black01Oj = m_face.blackOj[1];
    engine::GameObject*& black02Oj = m_face.blackOj[2];
    engine::GameObject*& black03Oj = m_face.blackOj[3];
    engine::GameObject*& black04Oj = m_face.blackOj[4];
    /// The clear effect (a particle object), set by the scene.
    engine::GameObject*& effect = m_face.effect;
    /// Colour of the latest piece and height of its line.
    engine::Color& addColor = m_face.addColor;
    float& hitY = m_face.hitY;
    /// Slot counts just before the latest landing (what a continue restores).
    int& savedBlack01 = m_face.savedBlack[1];
    int& savedBlack02 = m_face.savedBlack[2];
    /// Shared by all of the face's blink routines.
    float& blinkAlpha = m_face.blinkAlpha;
    float& blinkStep = m_face.blinkStep;

    /// Empties the face and publishes empty slots; the game loop calls it on all four faces
    /// at start-up, home and run set-up.
    void SetWhite() { m_face.SetWhite(); }
    /// After a continue that followed a failing piece: puts back the slots held before it.
    void SetConti() { m_face.SetConti(); }
    /// Paints the squares' own sprites; the inner sprites keep theirs.
    void SetColor(engine::Color c) { m_face.SetColor(c); }
    /// Shows the squares of slots whose count is exactly 1, then publishes the slots.
    void SetBlackBox() { m_face.SetBlackBox(); }
    /// The family's rules, for the scene builder and tests that index slots by number.
    face::FaceRules& slots() { return m_face; }

    /// A piece (tagged "boxAdd") lands on the face.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The face leaves a base line (tagged "baseline").
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
