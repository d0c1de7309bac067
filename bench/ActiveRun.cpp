#include "bench/ActiveRun.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "pieces/CarriedPiece.h"
#include "pieces/lineMove.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "run/RunState.h"
#include "run/SaveKeys.h"

namespace bench {

namespace {

// Seconds from the press to the box meeting the line above, and how close to the box's x a
// piece must then be; found by trying, for a run that rarely fails.
constexpr float kLeadSec = 0.3f;
constexpr float kReach = 0.35f;
constexpr std::string_view kLineTags[] = {"line2", "line4", "line9", "line16"};

}  // namespace

app::Options ActiveRun::Options() {
    char folder[] = "/tmp/plinkrow-bench-XXXXXX";
    app::Options o;
    o.headless = true;
    const char* made = mkdtemp(folder);
    o.dataDir = std::filesystem::path(made ? made : "/tmp");
    o.seed = 7;
    return o;
}

namespace {

bool Fits(const CarriedPiece& piece) {
    if (piece.bcolor.a > 0 && piece.bcolor.r == 0 && piece.bcolor.g == 0 && piece.bcolor.b == 0)
        return false;  // black: deadly
    for (int k = 1; k <= CarriedPiece::kMaxSlots; ++k)
        if (piece.black[static_cast<std::size_t>(k)] &&
            RunState::inblack[static_cast<std::size_t>(k)])
            return false;
    return true;
}

}  // namespace

ActiveRun::ActiveRun(Player player) : m_host(Options()), m_player(player) {
    engine::SecurePrefs::SetInt("daycheck", 2);  // the headless date is the 1st: bonus taken
    // The item tutorial done: once a run passes floor 10 the items open, and the tutorial would
    // hide the jump control from the next run on.
    engine::SecurePrefs::SetInt(SaveKeys::kItemTutorial, 1);
    m_host.LoadScene("game");
    m_host.StepFrames(1);
    StartRun();
}

engine::Scene& ActiveRun::scene() {
    return *m_host.scene();
}

bool ActiveRun::Press(const char* name) {
    engine::GameObject* o = scene().Find(name);
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b) return false;
    b->Press();
    return true;
}

void ActiveRun::StartRun() {
    // From a continue offer or a game-over panel back home, then a new endless run.
    Press("ButtonContiNo");
    m_host.StepFrames(2);
    Press("goverButton");
    m_host.StepFrames(2);
    Press("ButtonEndless");
    Press("ButtonEndlessMode01");
    for (int i = 0; i < 600 && RunState::state != StateCode::kEndlessPlay; ++i)
        m_host.StepFrames(1);
    m_box = scene().Find("boxMove");
    engine::GameObject* touch = scene().Find("touchButton");
    m_touch = touch ? touch->GetComponent<engine::Button>() : nullptr;
}

void ActiveRun::WarmUp(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool ActiveRun::WantsJump() {
    // A box that has landed may jump at once, even while it still settles on the line.
    if (RunState::online != 1 || !m_box) return false;
    const engine::Vector3 box = m_box->transform().position();
    const lineMove* next = nullptr;
    for (std::string_view tag : kLineTags) {
        scene().ForEachWithTag(tag, [&](engine::GameObject& o) {
            const float dy = o.transform().position().y - box.y;
            if (dy > 0.5f && dy < 2.5f)
                if (const auto* line = o.GetComponent<lineMove>()) next = line;
        });
    }
    if (!next) return true;  // a base line or nothing above: nothing to hit
    if (next->passline == 1) return false;
    const float v = static_cast<float>(next->lineSpeed) * static_cast<float>(RunState::allspeed);
    for (int k = 1; k <= 4; ++k) {
        const engine::GameObject* piece = next->Piece(k);
        if (!piece || !piece->activeInHierarchy()) continue;
        const auto* carried = piece->GetComponent<CarriedPiece>();
        if (!carried || !Fits(*carried)) continue;
        if (std::abs(piece->transform().position().x + v * kLeadSec - box.x) < kReach) return true;
    }
    return false;
}

bool ActiveRun::Step() {
    if (RunState::state != StateCode::kEndlessPlay &&
        RunState::state != StateCode::kEndlessCountdown) {
        ++m_restarts;
        StartRun();
        return false;
    }
    if (m_player == Player::Jumping && m_touch && WantsJump()) {
        m_touch->Press();
        ++m_jumps;
    }
    m_host.Step(app::GameHost::kFixedStepSec);
    return true;
}

}  // namespace bench
