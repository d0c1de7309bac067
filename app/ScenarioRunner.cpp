#include "app/ScenarioRunner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "app/GameHost.h"
#include "app/Json.h"

namespace app {

namespace {

// A script asks for at most an hour of play in one command: anything more is a typo.
constexpr int kMaxFrames = 60 * 60 * 60;
constexpr double kMaxSeconds = 60.0 * 60.0;

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Splits "word rest of line" at the first blank.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    const std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), Trim(text.substr(blank))};
}

std::optional<int> WholeNumber(std::string_view text, int max) {
    int value = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

std::optional<double> Seconds(std::string_view text) {
    double value = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value > kMaxSeconds)
        return std::nullopt;
    return value;
}

bool NearlyEqual(double a, double b) {
    // Floats written as text rarely round-trip to the last bit; a millionth is far below any
    // difference a game state shows.
    return a == b || std::fabs(a - b) <= 1e-6 * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

ScenarioRunner::ScenarioRunner(GameHost& host, std::ostream& out, std::ostream& err)
    : m_host(host), m_probe(host), m_out(out), m_err(err) {}

int ScenarioRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) {
        m_err << "cannot read script " << file.string() << ": " << std::strerror(errno) << '\n';
        return kScriptError;
    }
    return Run(script);
}

int ScenarioRunner::Run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#') continue;
        const auto [command, argument] = SplitWord(text);
        std::string error;
        int code = kScriptError;
        try {
            code = Execute(command, argument, error);
        } catch (const std::exception& e) {
            error = std::string(command) + ": the game threw: " + e.what();
            code = kScriptError;
        }
        if (code != kPassed) {
            m_out.flush();
            m_err << "line " << number << ": " << error << '\n';
            return code;
        }
    }
    if (script.bad()) {
        m_err << "the script could not be read to its end\n";
        return kScriptError;
    }
    return kPassed;
}

int ScenarioRunner::Execute(std::string_view command, std::string_view argument,
                            std::string& error) {
    const auto fail = [&error](std::string message) {
        error = std::move(message);
        return kScriptError;
    };
    const auto noArgument = [&]() {
        return argument.empty() ? kPassed
                                : fail(std::string(command) + " takes no argument, got \"" +
                                       std::string(argument) + "\"");
    };

    if (command == "frames") {
        const auto frames = WholeNumber(argument, kMaxFrames);
        if (!frames)
            return fail("frames: \"" + std::string(argument) +
                        "\" is not a whole number from 0 to " + std::to_string(kMaxFrames));
        m_host.StepFrames(*frames);
        return kPassed;
    }
    if (command == "seconds") {
        const auto seconds = Seconds(argument);
        if (!seconds)
            return fail("seconds: \"" + std::string(argument) +
                        "\" is not a number of seconds from 0 to 3600");
        m_host.StepSeconds(*seconds);
        return kPassed;
    }
    if (command == "press") {
        if (argument.empty()) return fail("press needs an object name");
        const std::string why = m_probe.Press(argument);
        return why.empty() ? kPassed : fail("press " + std::string(argument) + ": " + why);
    }
    if (command == "touch") {
        if (noArgument() != kPassed) return kScriptError;
        const std::string why = m_probe.Touch();
        return why.empty() ? kPassed : fail("touch: " + why);
    }
    if (command == "back") {
        if (noArgument() != kPassed) return kScriptError;
        m_host.PressBack();
        return kPassed;
    }
    if (command == "dump") {
        if (noArgument() != kPassed) return kScriptError;
        m_out << m_probe.Dump() << '\n';
        m_out.flush();
        return kPassed;
    }
    if (command == "expect") return Expect(argument, error);
    if (command == "screenshot") {
        if (argument.empty()) return fail("screenshot needs a file name");
        const std::string why = m_host.Screenshot(std::filesystem::path(argument));
        return why.empty() ? kPassed : fail("screenshot: " + why);
    }
    return fail("unknown command \"" + std::string(command) + "\" (see plinkrow --help)");
}

int ScenarioRunner::Expect(std::string_view argument, std::string& error) {
    const auto [path, wantedText] = SplitWord(argument);
    if (path.empty() || wantedText.empty()) {
        error = "expect needs a field and a value: expect FIELD VALUE";
        return kScriptError;
    }
    // A value in double quotes is a JSON string: the way to say "", or spaces at the ends.
    const std::optional<Json> wanted = Json::Parse(wantedText);
    if (wantedText.front() == '"' && (!wanted || wanted->kind() != Json::Kind::String)) {
        error = "expect " + std::string(path) + ": " + std::string(wantedText) +
                " is not a well-formed quoted text";
        return kScriptError;
    }

    const SceneProbe::Reading reading = m_probe.Read(path);
    const std::string prefix =
        "expect " + std::string(path) + ": wanted " + std::string(wantedText) + ", got ";
    switch (reading.status) {
        case SceneProbe::Reading::Status::BadPath:
            error = "expect " + std::string(path) + ": " + reading.why;
            return kScriptError;
        case SceneProbe::Reading::Status::Absent:
            error = prefix + "nothing (" + reading.why + ")";
            return kExpectFailed;
        case SceneProbe::Reading::Status::Found:
            break;
    }

    const std::optional<Json> actual = Json::Parse(reading.json);
    bool same = false;
    if (!actual) {
        same = reading.json == wantedText;  // a reader that gives no JSON: compare as written
    } else if (actual->kind() == Json::Kind::String) {
        const bool quoted = wanted && wanted->kind() == Json::Kind::String;
        same = actual->string() == (quoted ? wanted->string() : std::string(wantedText));
    } else if (actual->IsNumber()) {
        same = wanted && wanted->IsNumber() && NearlyEqual(actual->number(), wanted->number());
    } else {
        same = wanted && *actual == *wanted;
    }
    if (same) return kPassed;
    error = prefix + reading.json;
    return kExpectFailed;
}

std::string ScenarioRunner::Commands() {
    return "Script commands (plinkrow --headless --script FILE; one a line, # comments):\n"
           "  frames N               run N frames of 1/60 s\n"
           "  seconds S              run 1/60 s frames until S seconds have passed\n"
           "  press NAME             press the button on the object NAME of the active scene\n"
           "                         (absent, inactive, disabled or non-interactable: an error)\n"
           "  touch                  the jump: press \"touchButton\" and the space bar\n"
           "  back                   press the back key (Escape)\n"
           "  dump                   print the state as one JSON line: scene, frame, fields,\n"
           "                         active objects, texts, prefs {plain, secure}\n"
           "  expect FIELD VALUE     compare one value of the dump; FIELD is a run-state field,\n"
           "                         scene, frame, text.NAME, active.NAME (true/false),\n"
           "                         prefs.plain.KEY or prefs.secure.KEY (absent: null); numbers\n"
           "                         compare as numbers, \"quoted\" values as exact text\n"
           "  screenshot FILE        render the current frame to a PNG\n"
           "Exit code: 0 every line ran, 1 an expect failed, 2 a line could not be carried out\n"
           "(unknown command, bad argument, missing control); messages say \"line N: ...\".\n";
}

}  // namespace app
