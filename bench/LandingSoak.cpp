// Soak of the box's landing: bots play endless runs headless for a million frames or more, one
// tapping at random moments and ten tapping every N frames (N = 3..12), each paying the continue
// at a random moment of the offer and going through all ten modes. It watches two promises:
//   - in play, the box never rests on a surface for more than 2 s unable to jump (online 0);
//   - every jump the game accepts lands on the next line, 2 units up.
// It prints the figures of each bot and exits 1 when either promise was broken.
//
//   landing_soak [frames of each periodic bot, default 60000] [frames of the random bot,
//                default 400000] [seed, default 1]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/GameHost.h"
#include "app/Options.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "run/GameManager.h"
#include "run/RunState.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLongestRestUnableToJump = 2 * kFramesPerSecond;
constexpr float kLineStep = 2.0f;
constexpr int kModes = 10;

struct Figures {
    long long frames = 0;
    long long framesInPlay = 0;
    long long taps = 0;
    long long jumps = 0;
    long long jumpsToTheNextLine = 0;
    long long jumpsElsewhere = 0;  // landed, but not one line up
    long long jumpsCutShort = 0;   // the run failed or continued before the box landed
    long long runs = 0;
    long long continues = 0;
    int longestRestUnableToJump = 0;  // frames
    long long restsOverTwoSeconds = 0;

    void Add(const Figures& o) {
        frames += o.frames;
        framesInPlay += o.framesInPlay;
        taps += o.taps;
        jumps += o.jumps;
        jumpsToTheNextLine += o.jumpsToTheNextLine;
        jumpsElsewhere += o.jumpsElsewhere;
        jumpsCutShort += o.jumpsCutShort;
        runs += o.runs;
        continues += o.continues;
        if (o.longestRestUnableToJump > longestRestUnableToJump)
            longestRestUnableToJump = o.longestRestUnableToJump;
        restsOverTwoSeconds += o.restsOverTwoSeconds;
    }
    bool Kept() const { return restsOverTwoSeconds == 0 && jumpsElsewhere == 0; }
};

void Print(const char* name, const Figures& f) {
    std::printf(
        "%-10s frames %9lld  in play %9lld  runs %5lld  continues %5lld  taps %7lld  jumps %6lld"
        "  next line %6lld  elsewhere %3lld  cut short %4lld  longest rest unable to jump "
        "%.2f s  over 2 s %lld\n",
        name, f.frames, f.framesInPlay, f.runs, f.continues, f.taps, f.jumps, f.jumpsToTheNextLine,
        f.jumpsElsewhere, f.jumpsCutShort, f.longestRestUnableToJump / double(kFramesPerSecond),
        f.restsOverTwoSeconds);
}

std::filesystem::path FreshDataDir() {
    char tmpl[] = "/tmp/plinkrow-soak-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    return dir ? dir : "/tmp";
}

// One bot's endless runs, one after the other, for a number of frames.
class Soak {
  public:
    // period 0: taps at random, 1 to 40 frames apart.
    Soak(int period, std::uint64_t seed) : m_period(period), m_random(seed) {
        app::Options options;
        options.headless = true;
        options.dataDir = m_dataDir = FreshDataDir();
        options.seed = seed;
        RunState::ResetToClassSetUp();
        m_host = std::make_unique<app::GameHost>(options);
        // Today's daily bonus taken (the headless date is the 1st), so home shows; the item
        // tutorial done, which would otherwise hide the jump control once items open.
        engine::SecurePrefs::SetInt("daycheck", 2);
        engine::SecurePrefs::SetInt("slo", 1);
        m_host->LoadScene("game");
        m_host->StepFrames(1);
        engine::Scene& scene = *m_host->scene();
        m_manager = scene.Find("GameManager")->GetComponent<GameManager>();
        m_box = scene.FindIncludingInactive("boxMove");
        m_body = m_box->GetComponent<engine::Rigidbody2D>();
        m_touch = scene.FindIncludingInactive("touchButton")->GetComponent<engine::Button>();
        m_pay = scene.FindIncludingInactive("ButtonContiPay")->GetComponent<engine::Button>();
    }
    ~Soak() {
        m_host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    Figures Run(long long frames) {
        for (long long n = 0; n < frames; ++n) Frame();
        return m_figures;
    }

  private:
    int Level() const {
        return int(
            std::lround((m_box->transform().position().y - GameManager::kBoxStart.y) / kLineStep));
    }
    bool AtRest() const {
        return std::fabs(m_body->velocity().y) <= engine::Collider2D::kRisingSpeed;
    }

    void Frame() {
        using namespace StateCode;
        switch (GameManager::state) {
            case kHome:
                GameManager::gamemode = 1 + int(m_figures.runs % kModes);
                m_manager->SetState(kEndlessAsked);
                ++m_figures.runs;
                m_tapIn = NextTap();
                break;
            case kEndlessContinueOffer:
                if (m_payIn < 0) m_payIn = std::uniform_int_distribution<int>(0, 60)(m_random);
                if (m_payIn-- == 0) {
                    GameManager::dia = 1000;
                    if (m_pay->Press()) ++m_figures.continues;
                }
                break;
            case kEndlessPlay:
                Play();
                break;
            default:
                break;
        }
        if (GameManager::state != kEndlessContinueOffer) m_payIn = -1;
        if (m_jumpFrom && GameManager::state != kEndlessPlay) {
            ++m_figures.jumpsCutShort;
            m_jumpFrom.reset();
        }
        m_host->StepFrames(1);
        ++m_figures.frames;
    }

    void Play() {
        ++m_figures.framesInPlay;
        const bool rest = AtRest();
        // The box rests unable to jump: how long for.
        if (GameManager::online == 0 && rest) {
            if (++m_restUnableToJump > m_figures.longestRestUnableToJump)
                m_figures.longestRestUnableToJump = m_restUnableToJump;
            if (m_restUnableToJump == kLongestRestUnableToJump + 1) ++m_figures.restsOverTwoSeconds;
        } else {
            m_restUnableToJump = 0;
        }
        // A jump ends when the box has landed, able to jump again.
        if (m_jumpFrom && GameManager::online == 1) {
            if (Level() == *m_jumpFrom + 1)
                ++m_figures.jumpsToTheNextLine;
            else
                ++m_figures.jumpsElsewhere;
            m_jumpFrom.reset();
        }
        if (--m_tapIn > 0) return;
        m_tapIn = NextTap();
        ++m_figures.taps;
        const bool canJump = GameManager::online == 1;
        const int level = Level();
        if (!m_touch->Press() || !canJump || GameManager::online != 0) return;
        ++m_figures.jumps;
        m_jumpFrom = level;
    }

    int NextTap() {
        return m_period > 0 ? m_period : std::uniform_int_distribution<int>(1, 40)(m_random);
    }

    int m_period;
    std::mt19937_64 m_random;
    std::filesystem::path m_dataDir;
    std::unique_ptr<app::GameHost> m_host;
    GameManager* m_manager = nullptr;
    engine::GameObject* m_box = nullptr;
    engine::Rigidbody2D* m_body = nullptr;
    engine::Button* m_touch = nullptr;
    engine::Button* m_pay = nullptr;
    Figures m_figures;
    int m_tapIn = 0;
    int m_payIn = -1;
    int m_restUnableToJump = 0;
    std::optional<int> m_jumpFrom;
};

long long Arg(int argc, char** argv, int i, long long fallback) {
    return argc > i ? std::atoll(argv[i]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const long long periodicFrames = Arg(argc, argv, 1, 60000);
    const long long randomFrames = Arg(argc, argv, 2, 400000);
    const auto seed = static_cast<std::uint64_t>(Arg(argc, argv, 3, 1));
    Figures total;
    {
        Soak bot(0, seed);
        const Figures f = bot.Run(randomFrames);
        Print("random", f);
        total.Add(f);
    }
    for (int period = 3; period <= 12; ++period) {
        Soak bot(period, seed + std::uint64_t(period));
        const Figures f = bot.Run(periodicFrames);
        Print(("every " + std::to_string(period)).c_str(), f);
        total.Add(f);
    }
    Print("all", total);
    std::printf("%s\n", total.Kept() ? "kept: the box always landed"
                                     : "BROKEN: a box rested unable to jump, or a jump missed "
                                       "the next line");
    return total.Kept() ? 0 : 1;
}
