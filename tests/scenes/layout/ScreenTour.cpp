#include "tests/scenes/layout/ScreenTour.h"

#include <errno.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "app/SceneProbe.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/BannerView.h"
#include "platform/services/FakeAdService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/RunState.h"
#include "screens/DailyBonus.h"
#include "tests/support/SqliteFaults.h"

namespace tour {

namespace {

using namespace StateCode;

std::filesystem::path MakeTempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "plinkrow-tour-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

GameManager* Manager(Visit& v) {
    engine::GameObject* o = v.scene().FindIncludingInactive("GameManager");
    return o ? o->GetComponent<GameManager>() : nullptr;
}

// Each step returns "" or why it failed; the first failure ends the walk.
#define TRY(step)                       \
    do {                                \
        std::string why_ = (step);      \
        if (!why_.empty()) return why_; \
    } while (false)

std::string Expect(int state) {
    if (RunState::state == state) return {};
    return "state is " + std::to_string(int(RunState::state)) + ", not " + std::to_string(state);
}

// Plays to the screen `before`, presses `name` on it and runs the frame that shows what the
// press opened.
std::string Then(Visit& v, std::string (*before)(Visit&), const char* name) {
    TRY(before(v));
    TRY(v.Press(name));
    v.Frames(1);
    return {};
}

// Each reach ends on the first frame the screen is drawn in; the visit then lets it settle.
std::string Opening(Visit& v) {
    TRY(v.Load("start"));
    v.Frames(1);
    return {};
}

std::string Notice(Visit& v) {
    return Then(v, Opening, "ButtonTouch");
}

std::string DailyBonusScreen(Visit& v) {
    TRY(v.Load("game"));
    v.Frames(1);
    return {};
}

std::string Home(Visit& v) {
    TRY(Then(v, DailyBonusScreen, "ButtonDayClose"));
    return Expect(kHome);
}

std::string EndlessModes(Visit& v) {
    return Then(v, Home, "ButtonEndless");
}

std::string StageModes(Visit& v) {
    return Then(v, Home, "ButtonStage");
}

std::string StageList(Visit& v) {
    return Then(v, StageModes, "ButtonStageMode01");
}

std::string StageTutorial(Visit& v) {
    return Then(v, StageList, "ButtonStage01");
}

// The mode's press asks for a run; the next frame sets it up, the one after shows the count.
std::string Countdown(Visit& v) {
    TRY(EndlessModes(v));
    TRY(v.Press("ButtonEndlessMode01"));
    v.Frames(2);
    return Expect(kEndlessCountdown);
}

std::string Play(Visit& v) {
    TRY(Countdown(v));
    v.Seconds(GameManager::kCountdownSec);
    return Expect(kEndlessPlay);
}

std::string ItemTutorial(Visit& v) {
    engine::SecurePrefs::SetInt("slo", 0);
    return Play(v);
}

std::string ItemsPanel(Visit& v) {
    return Then(v, Play, "ButtonItems");
}

// A failing piece writes the fail into the run state; the manager takes it from there.
std::string ContinueOffer(Visit& v) {
    TRY(Play(v));
    RunState::floor = 25;
    RunState::state = kEndlessFail;
    v.Frames(1);
    return Expect(kEndlessContinueOffer);
}

std::string EndlessGameOver(Visit& v) {
    TRY(Then(v, ContinueOffer, "ButtonContiNo"));
    return Expect(kHome);
}

std::string StagePlay(Visit& v) {
    TRY(StageTutorial(v));
    TRY(v.Press("tutoPanelbutton"));
    v.Seconds(GameManager::kCountdownSec + 0.5);
    return Expect(kStagePlay);
}

// The cleared groups reach the level's count: one frame sees the clear, the next shows it.
std::string StageClear(Visit& v) {
    TRY(StagePlay(v));
    GameManager* gm = Manager(v);
    if (!gm) return "no GameManager";
    RunState::stclear = int(gm->stages.stageGroups);
    v.Frames(2);
    return Expect(kHome);
}

std::string StageGameOver(Visit& v) {
    TRY(StagePlay(v));
    RunState::state = kStageFail;
    v.Frames(1);
    TRY(Expect(kStageContinueOffer));
    TRY(v.Press("ButtonContiNo"));
    v.Frames(1);
    return Expect(kHome);
}

// The claim's second write is refused, and refused again when it is tried once more: the notice
// comes up over the home screen that the claim leads to.
std::string SaveNotice(Visit& v) {
    TRY(DailyBonusScreen(v));
    SqliteFaults faults;
    faults.Fail(SqliteFaults::Call::Write, 1, ENOSPC, -1);
    TRY(v.Press("ButtonDayClaim"));
    v.Frames(1);
    if (!v.scene().Find("SaveNoticeStrip")) return "no notice after refused writes";
    return {};
}

std::string Boost(Visit& v) {
    return Then(v, Home, "boostStart");
}

std::string MoreGames(Visit& v) {
    return Then(v, Home, "ButtonMoreGames");
}

// The back key is read during the frame, which opens the panel in it.
std::string ExitPanel(Visit& v) {
    TRY(Home(v));
    v.host().PressBack();
    v.Frames(1);
    return {};
}

std::string DeveloperPanel(Visit& v) {
    return Then(v, Home, "ButtonDev");
}

#undef TRY

}  // namespace

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"opening", Opening},
        {"notice", Notice},
        {"daily bonus", DailyBonusScreen},
        {"home", Home},
        {"endless modes", EndlessModes},
        {"stage modes", StageModes},
        {"stage list", StageList},
        {"stage tutorial", StageTutorial},
        {"countdown", Countdown, 1.0},
        {"play", Play},
        {"item tutorial", ItemTutorial},
        {"items panel", ItemsPanel},
        {"continue offer", ContinueOffer},
        // Long enough for the advert control's reveal.
        {"endless game over", EndlessGameOver, 1.0},
        {"stage clear", StageClear, 1.0},
        {"stage game over", StageGameOver},
        // Long enough for the claim's diamonds to reach the wallet.
        {"save notice", SaveNotice, 2.0},
        {"boost", Boost},
        {"more games", MoreGames},
        {"exit panel", ExitPanel},
        {"developer panel", DeveloperPanel, 0, true},
    };
    return screens;
}

Visit::Visit(const Screen& screen, const std::string& lang, Moment moment)
    : m_dataDir(MakeTempFolder()) {
    // The run state is class-level: every visit starts from the state of a new process.
    RunState::ResetToClassSetUp();
    DailyBonus::days = 0;
    DailyBonus::daybonustext = 0;
    engine::Time::timeScale = 1.0f;
    app::Options options;
    options.headless = true;
    options.dataDir = m_dataDir;
    options.lang = lang;
    options.dev = screen.dev;
    m_host = std::make_unique<app::GameHost>(options);
    // A player some way on: a wallet to spend and an endless best of 20 floors (items open).
    engine::SecurePrefs::SetInt("dia", 1250);
    engine::SecurePrefs::SetInt("tf", 20);
    engine::SecurePrefs::SetInt("slo", 1);
    m_error = screen.reach(*this);
    if (!m_error.empty()) {
        m_error = std::string(screen.name) + ": " + m_error;
        return;
    }
    if (moment == Moment::Settled) Seconds(screen.settleSec);
}

Visit::~Visit() {
    m_host.reset();
    engine::Time::timeScale = 1.0f;
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

engine::Scene& Visit::scene() {
    engine::Scene* s = m_host->scene();
    if (!s) throw std::logic_error("no scene loaded");
    return *s;
}

std::string Visit::Load(const char* name) {
    if (!m_host->LoadScene(name)) return std::string("no scene ") + name;
    return {};
}

std::string Visit::Press(const char* name) {
    const std::string why = app::SceneProbe(*m_host).Press(name);
    return why.empty() ? why : std::string("press ") + name + ": " + why;
}

engine::GameObject* AddBannerStandIn(Visit& visit) {
    services::FakeAdService* ads = visit.host().fakeAdverts();
    if (!ads || !ads->BannerVisible()) return nullptr;
    namespace ui = engine::ui;
    engine::GameObject& canvas = ui::CanvasRoot(visit.scene(), "BannerStandIn", 1000);
    constexpr float h = services::BannerView::kCanvasHeight;
    return &ui::Panel(canvas, "BannerStandInStrip", {0, (h - engine::Canvas::kReferenceSize.y) / 2},
                      {engine::Canvas::kReferenceSize.x, h}, engine::Color::Bytes(40, 30, 80));
}

}  // namespace tour
