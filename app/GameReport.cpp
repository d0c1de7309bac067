/*
 * Reads live game components and turns their fields into JSON. ComponentFields tries one class
 * after another with dynamic_cast and hands the first match to its field helper; a line nests the
 * pieces it carries, so a piece is described by the same code there and on its own. Coordinates,
 * colours and speeds pass through Number, which trims them and keeps the output valid JSON. Wallet
 * and FindManager start from a scene and accept null, while Manager reads one GameManager. Slots
 * and boxes count from 1 on the game side, but their JSON arrays start at index 0.
 */
#include "app/GameReport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pieces/CarriedPiece.h"
#include "pieces/baseline.h"
#include "pieces/box16.h"
#include "pieces/box16Move.h"
#include "pieces/box2.h"
#include "pieces/box2Move.h"
#include "pieces/box4.h"
#include "pieces/box4Move.h"
#include "pieces/box9.h"
#include "pieces/box9Move.h"
#include "pieces/lineMove.h"
#include "pieces/onLine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "run/ClearDiaAni.h"
#include "run/GameManager.h"
#include "run/WalletCount.h"

namespace app::report {

namespace {

// Each coordinate is rounded separately, and one that is not finite becomes null without
// shortening the list.
Json Vector(engine::Vector3 v) {
    return Json::array({Number(v.x), Number(v.y), Number(v.z)});
}

Json Colour(engine::Color c) {
    return Json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)});
}

// Slot numbers (from 1) whose entry in `counts` is not 0.
template <class Counts>
Json FilledSlots(const Counts& counts, int slots) {
    // Made an explicit array because a default Json is null, and no filled slot must still show as
    // []. Index 0 of `counts` is not read, so it needs slots + 1 entries: 1, 0, 2, 0 at indexes 1
    // to 4 gives [1, 3].
    Json filled = Json::array();
    for (int k = 1; k <= slots; ++k)
        if (counts[k] != 0) filled.push_back(k);
    return filled;
}

// Declared ahead because LineFields nests these fields and stands before the definition.
Json PieceFields(const CarriedPiece& piece);

Json LineFields(const lineMove& line) {
    Json order = Json::array();
    Json pieces = Json::array();
    for (int k = 1; k <= 4; ++k) {
        order.push_back(line.boxOrder[k]);
        // The pieces box01 .. box04, so one line's entry shows what it carries.
        const engine::GameObject* object = line.Piece(k);
        const CarriedPiece* piece = object ? object->GetComponent<CarriedPiece>() : nullptr;
        // A box without an object, or whose object has no CarriedPiece, leaves a null, so box k
        // stays at index k - 1, level with its boxOrder entry.
        pieces.push_back(piece ? PieceFields(*piece) : Json(nullptr));
    }
    return {{"lineSpeed", Number(float(line.lineSpeed))},
            {"lineScaleSpeed", Number(float(line.lineScaleSpeed))},
            {"bcount", line.bcount},
            {"lineboxColor", Colour(line.lineboxColor)},
            {"passline", int(line.passline)},
            {"lineScaleOn", line.lineScaleOn},
            {"lineScaleX", Number(line.lineScaleX)},
            {"boxOrder", order},
            {"pieces", pieces}};
}

// The piece's kind says how many slots to scan, so one function serves every size.
Json PieceFields(const CarriedPiece& piece) {
    return {{"activeSelf", piece.gameObject().activeSelf()},
            {"slots", FilledSlots(piece.black, piece.kind().slots)},
            {"bcolor", Colour(piece.bcolor)},
            {"item01", int(piece.item01)}};
}

Json FaceFields(face::FaceRules& face) {
    Json counts = Json::array();
    // Keeps the raw value of every slot, zeros included, where "filled" lists slot numbers: counts
    // [0, 2, 0, 1] goes with filled [2, 4].
    for (int k = 1; k <= face.kind().slots; ++k) counts.push_back(face.black[k]);
    return {{"filled", FilledSlots(face.black, face.kind().slots)},
            {"counts", counts},
            {"one", face.one},
            {"addColor", Colour(face.addColor)},
            {"hitY", Number(face.hitY)}};
}

// Null means the component is not a Face, which tells ComponentFields to look further; a match is
// an object with `name` as its one key.
template <class Face>
Json FaceOf(const engine::Component& component, const char* name) {
    // The faces' rules are reached through a non-const accessor; reading them changes nothing.
    if (auto* f = dynamic_cast<const Face*>(&component))
        return {{name, FaceFields(const_cast<Face*>(f)->slots())}};
    return nullptr;
}

// The last name is the fallback: a piece that is none of the first three is reported as box16Move,
// so a new piece class needs its own test here.
const char* PieceClass(const CarriedPiece& piece) {
    if (dynamic_cast<const box2Move*>(&piece)) return "box2Move";
    if (dynamic_cast<const box4Move*>(&piece)) return "box4Move";
    if (dynamic_cast<const box9Move*>(&piece)) return "box9Move";
    return "box16Move";
}

}  // namespace

// The value is printed with %.6g and parsed back: 0.1f widens to about 0.10000000149 and comes out
// as 0.1, while 1234567 comes out as 1234570. A small whole result is returned as an integer, so
// 2.0 shows as 2.
Json Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    const double rounded = std::strtod(text, nullptr);
    // JSON has no infinity or NaN.
    if (rounded != rounded || rounded > 1e300 || rounded < -1e300) return nullptr;
    if (rounded == static_cast<double>(static_cast<long long>(rounded)) && rounded < 1e15 &&
        rounded > -1e15)
        return static_cast<long long>(rounded);
    return rounded;
}

Json ComponentFields(const engine::Component& component) {
    if (auto* line = dynamic_cast<const lineMove*>(&component))
        return {{"lineMove", LineFields(*line)}};
    if (auto* base = dynamic_cast<const baseline*>(&component))
        return {{"baseline", {{"lineSet", base->lineSet}, {"lineSetC", base->lineSetC}}}};
    // Tests the shared base class, so this one branch takes every carried piece; PieceClass then
    // picks the key.
    if (auto* piece = dynamic_cast<const CarriedPiece*>(&component))
        return {{PieceClass(*piece), PieceFields(*piece)}};
    if (auto* marker = dynamic_cast<const onLine*>(&component))
        return {{"onLine", {{"onBox", marker->onBox}}}};
    if (auto* dia = dynamic_cast<const ClearDiaAni*>(&component))
        return {{"ClearDiaAni",
                 {{"d", dia->d},
                  {"te", dia->te},
                  {"start", Vector(dia->start)},
                  {"target", Vector(dia->target)},
                  {"t", Number(dia->t)}}}};
    // All four candidates are built before the loop starts, and those of the wrong class are null.
    // A component that matches none of them falls through to the final null.
    for (Json face : {FaceOf<box2>(component, "box2"), FaceOf<box4>(component, "box4"),
                      FaceOf<box9>(component, "box9"), FaceOf<box16>(component, "box16")})
        if (!face.is_null()) return face;
    return nullptr;
}

Json Wallet(const engine::Scene* scene) {
    // Stays an empty array for a null scene; the pending and total counts are static, so they are
    // reported even then. Tagged objects without a ClearDiaAni are skipped.
    Json flights = Json::array();
    if (scene != nullptr) {
        scene->ForEachWithTag("dia", [&flights](engine::GameObject& object) {
            if (const auto* dia = object.GetComponent<ClearDiaAni>())
                flights.push_back({{"amount", dia->d},
                                   {"position", Vector(object.transform().localPosition())},
                                   {"target", Vector(dia->target)}});
        });
    }
    return {
        {"pending", WalletCount::Pending()}, {"total", WalletCount::Total()}, {"flights", flights}};
}

// The casts hand Json a plain int, float or string whatever type the field is declared with.
Json Manager(const GameManager& gm) {
    const EndlessLines& endless = gm.endless;
    const Adverts& adverts = gm.adverts;
    return {
        {"endless",
         {{"nextLineY", Number(endless.nextLineY)},
          {"nextLineTag", std::string(endless.nextLineTag)},
          {"linePattern", int(endless.linePattern)},
          {"nextPattern", int(endless.nextPattern)},
          {"lineBoxCount", endless.lineBoxCount},
          {"groupCellsLeft", endless.groupCellsLeft},
          {"lineDir", int(endless.lineDir)},
          {"randomLineSpeed", Number(float(endless.randomLineSpeed))},
          {"colorIndex", endless.colorIndex},
          {"lastColorIndex", endless.lastColorIndex}}},
        {"stages", {{"level", int(gm.stages.level)}, {"stageGroups", int(gm.stages.stageGroups)}}},
        {"boost", {{"boostX", int(gm.diaBoost.boostX)}}},
        {"adverts",
         {{"adCount", int(adverts.adCount)},
          {"playCount", adverts.playCount},
          {"rewardKind", int(adverts.rewardKind)},
          {"rewardAmount", int(adverts.rewardAmount)},
          {"rewardTarget", adverts.rewardTarget}}},
        {"links", {{"rateShown", gm.links.rateShown}}}};
}

// The first object in the scene's order that has the component wins. The pointer is borrowed from
// that object and must not outlive it.
const GameManager* FindManager(const engine::Scene* scene) {
    if (scene == nullptr) return nullptr;
    for (const auto& object : scene->objects())
        if (const auto* gm = object->GetComponent<GameManager>()) return gm;
    return nullptr;
}

}  // namespace app::report
