/*
 * Drives a headless game for scene tests. The host is built at the first call that needs it and
 * kept until Relaunch or the destructor drops it, while the save folder lasts for the whole test.
 * Presses and readings go through a short-lived app::SceneProbe, and a refused press or an unknown
 * name becomes a test failure at the caller's line, carried in `where`.
 */
#include "tests/support/SceneFixture.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/SceneProbe.h"
#include "platform/engine/Scene.h"

namespace {

// mkdtemp overwrites the six X's in place, so pattern ends up holding the real folder name. On
// failure the test is marked failed and the path is empty.
std::filesystem::path MakeTempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "plinkrow-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary save folder from " << pattern;
        return {};
    }
    return pattern;
}

}  // namespace

SceneFixture::SceneFixture() : m_dataDir(MakeTempFolder()) {
    m_options.headless = true;
    m_options.dataDir = m_dataDir;
}

SceneFixture::~SceneFixture() {
    // The game ends first, so that it is gone before its folder is; the error code keeps
    // remove_all from throwing out of the destructor.
    m_host.reset();
    std::error_code ignored;
    if (!m_dataDir.empty()) std::filesystem::remove_all(m_dataDir, ignored);
}

app::GameHost& SceneFixture::Host() {
    if (!m_host) m_host = std::make_unique<app::GameHost>(m_options);
    return *m_host;
}

void SceneFixture::Relaunch() {
    // Without the reset, Host() would hand back the running game and changed options would not
    // count.
    m_host.reset();
    Host();
}

bool SceneFixture::LoadScene(std::string_view name, Where where) {
    if (!Host().HasScene(name)) {
        ADD_FAILURE_AT(where.file_name(), where.line()) << "no scene named \"" << name << "\"";
        return false;
    }
    return Host().LoadScene(name);
}

engine::Scene& SceneFixture::Scene(Where where) {
    engine::Scene* scene = Host().scene();
    if (scene == nullptr) {
        // Nothing to hand back: the exception ends the test, which GoogleTest reports.
        ADD_FAILURE_AT(where.file_name(), where.line()) << "no scene is loaded (LoadScene first)";
        throw std::logic_error("SceneFixture::Scene() with no scene loaded");
    }
    return *scene;
}

bool SceneFixture::Press(std::string_view name, Where where) {
    const std::string why = app::SceneProbe(Host()).Press(name);
    if (why.empty()) return true;
    ADD_FAILURE_AT(where.file_name(), where.line()) << "press " << name << ": " << why;
    return false;
}

bool SceneFixture::Touch(Where where) {
    const std::string why = app::SceneProbe(Host()).Touch();
    if (why.empty()) return true;
    ADD_FAILURE_AT(where.file_name(), where.line()) << "touch: " << why;
    return false;
}

void SceneFixture::CloseDailyBonus(Where where) {
    // A scene without the panel counts as not showing it, whereas IsActive would fail the test.
    if (app::SceneProbe(Host()).IsActive("bonusPanel").value_or(false))
        Press("ButtonDayClose", where);
}

std::string SceneFixture::TextOf(std::string_view name, Where where) {
    if (auto text = app::SceneProbe(Host()).TextOf(name)) return *text;
    ADD_FAILURE_AT(where.file_name(), where.line())
        << "no active text on an object named \"" << name << "\"";
    return {};
}

bool SceneFixture::IsActive(std::string_view name, Where where) {
    if (auto active = app::SceneProbe(Host()).IsActive(name)) return *active;
    ADD_FAILURE_AT(where.file_name(), where.line()) << "no object named \"" << name << "\"";
    return false;
}

std::string SceneFixture::Field(std::string_view name, Where where) {
    const app::SceneProbe::Reading reading = app::SceneProbe(Host()).Read(name);
    if (reading.status == app::SceneProbe::Reading::Status::Found) return reading.json;
    ADD_FAILURE_AT(where.file_name(), where.line()) << "field " << name << ": " << reading.why;
    return {};
}

double SceneFixture::FieldNumber(std::string_view name, Where where) {
    const std::string json = Field(name, where);
    // With exceptions off, malformed text parses to a value that is not a number. So "10" gives
    // 10.0, while "true" fails the test and gives 0.0.
    const app::Json value = app::Json::parse(json, nullptr, false);
    if (value.is_number()) return value.get<double>();
    // Empty means Field has already reported the failure, so it is not reported twice.
    if (!json.empty())
        ADD_FAILURE_AT(where.file_name(), where.line())
            << "field " << name << " is " << json << ", not a number";
    return 0.0;
}

std::string SceneFixture::Dump() {
    return app::SceneProbe(Host()).Dump();
}
