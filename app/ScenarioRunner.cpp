/*
 * Plays a text script against the game host, one command a line, and turns the outcome into an
 * exit code. Run trims a line and passes its first word and the rest to Execute, which drives the
 * host or probe itself or calls a handler. m_start holds a scene still to be loaded: `set` needs
 * it filled, and the first other command empties it through StartScene. Handlers return a code and
 * fill an error text; Run adds the line number and stops at the first failure. Values are compared
 * as JSON by the helpers at the top.
 */
#include "app/ScenarioRunner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>

#include "app/GameHost.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/services/FakeAdService.h"

namespace app {

namespace {

// A script asks for at most an hour of play in one command: anything more is a typo.
constexpr int kMaxFrames = 60 * 60 * 60;
// The same hour as kMaxFrames: 3600 s at 60 frames a second is 216000 frames. The error messages
// of `seconds` and `until` spell out 3600, so they must change along with it.
constexpr double kMaxSeconds = 60.0 * 60.0;

// Returns a view into the caller's text, as the splitters below do. Run keeps the line unchanged
// until its command has finished, which keeps these views valid.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Splits "word rest of line" at the first blank.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Expects text without leading blanks, otherwise the first word comes out empty. Further
    // blanks are dropped from the rest: "frames   10" gives "frames" and "10".
    const std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), Trim(text.substr(blank))};
}

// Splits off a leading value: a "quoted" JSON text (which may hold blanks) or one word.
std::pair<std::string_view, std::string_view> SplitValue(std::string_view text) {
    if (text.empty() || text.front() != '"') return SplitWord(text);
    // Looks for the closing quote, starting after the opening one. For `"a b" 5` the value is `"a
    // b"`, quotes included, and the rest is `5`.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skips the escaped character, so the quote in \" doesn't end the value.
            ++i;
        } else if (text[i] == '"') {
            return {text.substr(0, i + 1), Trim(text.substr(i + 1))};
        }
    }
    return {text, {}};  // unclosed: the caller reports it
}

// Reads a number from 0 to max, or gives nothing. The whole text must be digits: "10f" fails
// because the f is left over, and a number beyond int fails through the error code.
std::optional<int> WholeNumber(std::string_view text, int max) {
    int value = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

// Like WholeNumber but with fractions and exponents, so "0.5" and "1e3" are both accepted.
std::optional<double> Seconds(std::string_view text) {
    double value = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". The finite test is needed for nan, which would pass
    // the comparison with the maximum.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value > kMaxSeconds)
        return std::nullopt;
    return value;
}

// The last argument turns exceptions off: malformed text comes back as a discarded value, which
// callers test for. A bare word such as hello is one such text.
Json ParseValue(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// The tolerance scales with the larger of the two numbers: 1000 and 1000.0005 are equal, since
// 0.001 is allowed. Against 0 it shrinks with the other number, so 0 and 0.000000001 differ.
bool NearlyEqual(double a, double b) {
    // Floats written as text rarely round-trip to the last bit; a millionth is far below any
    // difference a game state shows.
    return a == b || std::fabs(a - b) <= 1e-6 * std::fmax(std::fabs(a), std::fabs(b));
}

enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// Matches the whole word, so the operator has to stand between blanks in the script; a single "="
// gives nothing.
std::optional<Op> ParseOp(std::string_view text) {
    if (text == "==") return Op::Equal;
    if (text == "!=") return Op::NotEqual;
    if (text == "<") return Op::Less;
    if (text == "<=") return Op::LessEqual;
    if (text == ">") return Op::Greater;
    if (text == ">=") return Op::GreaterEqual;
    return std::nullopt;
}

// True for the four operators that need a number on both sides; the other two work on values of
// other kinds as well.
bool Ordering(Op op) {
    return op != Op::Equal && op != Op::NotEqual;
}

// Whether a reading's JSON text equals the value a script wrote: numbers as numbers, a string
// against a "quoted" value or the bare text, anything else as JSON.
bool Same(const std::string& actualText, std::string_view wantedText) {
    const Json actual = ParseValue(actualText);
    const Json wanted = ParseValue(wantedText);
    if (actual.is_discarded()) return actualText == wantedText;  // a reader that gives no JSON
    // A string reading is compared as text even if the script's bare word looks like another kind:
    // a reading of "5" equals both 5 and "5" in the script.
    if (actual.is_string())
        return actual.get<std::string>() ==
               (wanted.is_string() ? wanted.get<std::string>() : std::string(wantedText));
    // A number never equals a quoted value: a reading of 5 doesn't match "5".
    if (actual.is_number())
        return wanted.is_number() && NearlyEqual(actual.get<double>(), wanted.get<double>());
    return !wanted.is_discarded() && actual == wanted;
}

// Tells whether `actual op wanted` is true. For the four ordering operators the caller must
// already have made sure that the wanted text is a number, as Until does, because it is converted
// here without a test.
bool Holds(const std::string& actualText, Op op, std::string_view wantedText) {
    if (op == Op::Equal) return Same(actualText, wantedText);
    if (op == Op::NotEqual) return !Same(actualText, wantedText);
    const Json actual = ParseValue(actualText);
    // A reading that isn't a number makes an ordering false rather than an error, so `until` goes
    // on waiting for it to become one.
    if (actual.is_discarded() || !actual.is_number()) return false;
    const double a = actual.get<double>();
    const double b = ParseValue(wantedText).get<double>();
    switch (op) {
        case Op::Less:
            return a < b;
        case Op::LessEqual:
            // The tolerance is added so that a value equal under == also satisfies <= and >=. The
            // strict operators compare exactly.
            return a <= b || NearlyEqual(a, b);
        case Op::Greater:
            return a > b;
        case Op::GreaterEqual:
            return a >= b || NearlyEqual(a, b);
        default:
            return false;
    }
}

// A quoted value must be a well-formed JSON text; `what` names the command for the message.
bool QuotedValueOk(std::string_view what, std::string_view value, std::string& error) {
    // Bare values pass unchecked here; they are judged later by the command that uses them.
    if (value.empty() || value.front() != '"') return true;
    // The whole value has to be one string. In `expect FIELD "a" b` the trailing b makes it
    // malformed, and so does a missing closing quote.
    const Json parsed = ParseValue(value);
    if (!parsed.is_discarded() && parsed.is_string()) return true;
    error = std::string(what) + ": " + std::string(value) + " is not a well-formed quoted text";
    return false;
}

// Line covers empty lines as well; End means that no byte was left to read.
enum class LineRead { Line, End, TooLong };

// One line without its newline; a line longer than the limit is not read further.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    // Set once a byte has been read. It lets a last line without a newline count as a line, while
    // a newline at the very end of the script adds no empty one.
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any ? LineRead::Line : LineRead::End;
        }
        any = true;
        // The newline is tested before the length, so a line of exactly kMaxLineBytes bytes is
        // accepted and only one more byte makes it too long.
        if (c == '\n') return LineRead::Line;
        if (line.size() >= ScenarioRunner::kMaxLineBytes) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace

ScenarioRunner::ScenarioRunner(GameHost& host, std::ostream& out, std::ostream& err)
    : m_host(host), m_probe(host), m_out(out), m_err(err) {}

// Opens the script in binary mode so that its bytes arrive unchanged; a carriage return before the
// newline is removed by Trim in Run. A file that can't be opened gives the script error code
// before the scene is touched.
int ScenarioRunner::RunFile(const std::filesystem::path& file, const std::optional<Start>& start) {
    std::ifstream script(file, std::ios::binary);
    if (!script) {
        m_err << "cannot read script " << file.string() << ": " << std::strerror(errno) << '\n';
        return kScriptError;
    }
    return Run(script, start);
}

// Loads the pending scene and runs its opening frames, once. Later calls find m_start empty and do
// nothing, so Run can call it before every command except `set`.
void ScenarioRunner::StartScene() {
    if (!m_start) return;
    // m_start is emptied before the load, so the scene counts as started even if loading throws.
    const Start start = *std::exchange(m_start, std::nullopt);
    m_host.LoadScene(start.scene);
    m_host.StepFrames(start.frames);
}

// Runs commands until the script ends or one fails, and returns that command's code. With `start`,
// loading waits for the first command other than `set`; without it, the scene counts as loaded by
// the caller and `set` is refused.
int ScenarioRunner::Run(std::istream& script, const std::optional<Start>& start) {
    m_start = start;
    m_sceneGiven = !start.has_value();
    std::string line;
    int number = 0;
    for (;;) {
        const LineRead read = ReadLine(script, line);
        if (read == LineRead::End) break;
        // Counts blank and comment lines too, so the number in a message matches the line in an
        // editor.
        ++number;
        if (read == LineRead::TooLong) {
            // Pushes out earlier dumps before the error is written, which keeps the two in order
            // when both streams go to the same place.
            m_out.flush();
            m_err << "line " << number << ": the line is longer than " << kMaxLineBytes
                  << " bytes\n";
            return kScriptError;
        }
        const std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#') continue;
        const auto [command, argument] = SplitWord(text);
        std::string error;
        int code = kScriptError;
        // Starting the scene is inside the try as well, so an exception during loading is reported
        // with the line whose command set it off.
        try {
            if (command != "set") StartScene();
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
    StartScene();  // a script of only `set` lines still starts its scene
    return kPassed;
}

// Carries out one command and returns its code, with the reason in `error` on failure. The
// commands handled here fail only with kScriptError; kExpectFailed can come only from Expect and
// Until.
int ScenarioRunner::Execute(std::string_view command, std::string_view argument,
                            std::string& error) {
    // Fills `error` and gives the code to return, so that a failing command needs a single return
    // statement.
    const auto fail = [&error](std::string message) {
        error = std::move(message);
        return kScriptError;
    };
    // Keeps stray text from being ignored: `back now` is an error, not a `back`.
    const auto noArgument = [&]() {
        return argument.empty() ? kPassed
                                : fail(std::string(command) + " takes no argument, got \"" +
                                       std::string(argument) + "\"");
    };
    // Input before the scene's first frame would reach objects whose Start has not run yet
    // (a wallet not loaded, a panel not set up).
    const auto firstFrameRun = [&]() {
        // Depends on the host's count for the current scene, so after a scene change the guard can
        // apply again.
        if (m_host.framesInScene() > 0) return kPassed;
        return fail(std::string(command) + " before the scene has run its first frame (run " +
                    "\"frames 1\" first)");
    };

    if (command == "frames") {
        // 0 is allowed. `frames 0` as the first command still loads the scene, because Run starts
        // it before coming here.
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
        if (firstFrameRun() != kPassed) return kScriptError;
        // The probe answers with the reason it could not press, or an empty text on success. Touch
        // and Screenshot report in the same way.
        const std::string why = m_probe.Press(argument);
        return why.empty() ? kPassed : fail("press " + std::string(argument) + ": " + why);
    }
    if (command == "touch") {
        // The argument is checked first, so its message wins when both checks would fail.
        if (noArgument() != kPassed || firstFrameRun() != kPassed) return kScriptError;
        const std::string why = m_probe.Touch();
        return why.empty() ? kPassed : fail("touch: " + why);
    }
    if (command == "back") {
        if (noArgument() != kPassed || firstFrameRun() != kPassed) return kScriptError;
        m_host.PressBack();
        return kPassed;
    }
    if (command == "dump") return DumpCommand(argument, error);
    if (command == "expect") return Expect(argument, error);
    if (command == "until") return Until(argument, error);
    if (command == "set") return Set(argument, error);
    if (command == "ad") return Advert(argument, error);
    if (command == "screenshot") {
        if (argument.empty()) return fail("screenshot needs a file name");
        const std::string why = m_host.Screenshot(std::filesystem::path(argument));
        return why.empty() ? kPassed : fail("screenshot: " + why);
    }
    return fail("unknown command \"" + std::string(command) + "\" (see plinkrow --help)");
}

// Without an argument prints the whole state, otherwise the objects that match one query.
int ScenarioRunner::DumpCommand(std::string_view argument, std::string& error) {
    if (argument.empty()) {
        m_out << m_probe.Dump() << '\n';
    } else {
        const auto [word, query] = SplitWord(argument);
        // The query must be a single word, so `dump objects a b` is refused rather than searched
        // for as "a b".
        if (word != "objects" || query.empty() || query.find_first_of(" \t") != query.npos) {
            error = "dump takes no argument, or objects TAG (or a name pattern), got \"" +
                    std::string(argument) + "\"";
            return kScriptError;
        }
        m_out << m_probe.DumpObjects(query) << '\n';
    }
    // Flushed at once, so the output is there even if a later command ends the run.
    m_out.flush();
    return kPassed;
}

// Compares one reading with the wanted value, once and without running frames; Until is the one
// that waits. The value is the whole rest of the line, so `expect text.NAME two words` compares
// with "two words" and needs no quotes.
int ScenarioRunner::Expect(std::string_view argument, std::string& error) {
    const auto [path, wantedText] = SplitWord(argument);
    if (path.empty() || wantedText.empty()) {
        error = "expect needs a field and a value: expect FIELD VALUE";
        return kScriptError;
    }
    // A value in double quotes is a JSON string: the way to say "", or spaces at the ends.
    if (!QuotedValueOk("expect " + std::string(path), wantedText, error)) return kScriptError;

    const SceneProbe::Reading reading = m_probe.Read(path);
    const std::string prefix =
        "expect " + std::string(path) + ": wanted " + std::string(wantedText) + ", got ";
    // A path the probe can't make sense of is a mistake in the script, while a valid path with
    // nothing behind it is a failed expectation. The two end the run with different codes.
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
    if (Same(reading.json, wantedText)) return kPassed;
    error = prefix + reading.json;
    return kExpectFailed;
}

// Runs the game a frame at a time until the comparison holds or the limit is used up. The script
// line is checked completely before the first frame, so a typo fails at once instead of after the
// wait.
int ScenarioRunner::Until(std::string_view argument, std::string& error) {
    const auto [path, afterPath] = SplitWord(argument);
    const auto [opText, afterOp] = SplitWord(afterPath);
    // The limit may follow the value, so a bare value is one word here, unlike in Expect; text
    // with blanks has to be quoted.
    const auto [wantedText, limitText] = SplitValue(afterOp);
    const std::string what = "until " + std::string(path);
    if (path.empty() || opText.empty() || wantedText.empty()) {
        error = "until needs a field, a comparison and a value: until FIELD OP VALUE [SECONDS]";
        return kScriptError;
    }
    const auto op = ParseOp(opText);
    if (!op) {
        error = what + ": \"" + std::string(opText) + "\" is not one of == != < <= > >=";
        return kScriptError;
    }
    if (!QuotedValueOk(what, wantedText, error)) return kScriptError;
    // Holds converts the wanted text to a number for these operators, so `until FIELD < abc` has
    // to be stopped here.
    if (Ordering(*op) && !ParseValue(wantedText).is_number()) {
        error = what + ": " + std::string(opText) + " compares numbers, and " +
                std::string(wantedText) + " is not one";
        return kScriptError;
    }
    double limit = kDefaultUntilSeconds;
    if (!limitText.empty()) {
        const auto seconds = Seconds(limitText);
        if (!seconds) {
            error = what + ": \"" + std::string(limitText) +
                    "\" is not a number of seconds from 0 to 3600";
            return kScriptError;
        }
        limit = *seconds;
    }

    // Rounds up to whole frames: 0.51 s is 30.6 and becomes 31. The small subtraction keeps a
    // product that lands a hair above a whole number from costing an extra frame. A limit of 0
    // gives 0 frames, which is one look without a step.
    const int maxFrames = static_cast<int>(std::ceil(limit * 60.0 - 1e-9));
    for (int frames = 0;; ++frames) {
        // Read before the first step and again after the last one: a limit of 0.5 s means up to 30
        // steps and 31 readings. A condition that is already true passes without running a frame.
        const SceneProbe::Reading reading = m_probe.Read(path);
        if (reading.status == SceneProbe::Reading::Status::BadPath) {
            error = what + ": " + reading.why;
            return kScriptError;
        }
        const bool found = reading.status == SceneProbe::Reading::Status::Found;
        // An absent value satisfies no operator, not even !=, so the wait goes on until the field
        // exists.
        if (found && Holds(reading.json, *op, wantedText)) return kPassed;
        if (frames >= maxFrames) {
            char seconds[32];
            // %g drops trailing zeros, so a limit of 2.50 is reported as 2.5.
            std::snprintf(seconds, sizeof seconds, "%g", limit);
            error = what + " " + std::string(opText) + " " + std::string(wantedText) + ": still " +
                    (found ? reading.json : "nothing (" + reading.why + ")") + " after " + seconds +
                    " s";
            return kExpectFailed;
        }
        m_host.StepFrames(1);
    }
}

// Writes one value into the save before the scene loads. The form of the value picks the stored
// type: 5 is stored as an integer, 5.0 as a float and "5" as a string.
int ScenarioRunner::Set(std::string_view argument, std::string& error) {
    const auto [path, valueText] = SplitWord(argument);
    // m_start is empty either because an earlier command started the scene or because Run was
    // given none; m_sceneGiven tells the two apart for the message.
    if (!m_start) {
        error = m_sceneGiven ? std::string(
                                   "set: the scene is already loaded (set changes the "
                                   "save before it loads)")
                             : std::string(
                                   "set comes only at the top of a script, before "
                                   "every other command (it changes the save before "
                                   "the scene loads)");
        return kScriptError;
    }
    engine::PrefStore* store = nullptr;
    std::string_view key;
    if (path.starts_with("prefs.plain.")) {
        store = &m_host.prefs().Plain();
        // 12 is the length of "prefs.plain." and 13 below that of "prefs.secure."; each must
        // change with its prefix. What follows is the key, which may itself contain dots.
        key = path.substr(12);
    } else if (path.starts_with("prefs.secure.")) {
        store = &m_host.prefs().Secure();
        key = path.substr(13);
    }
    // Covers another prefix, a path that ends right after the prefix, and a missing value. An
    // empty text can still be stored by writing "".
    if (store == nullptr || key.empty() || valueText.empty()) {
        error = "set needs prefs.plain.KEY or prefs.secure.KEY and a value";
        return kScriptError;
    }
    const std::string what = "set " + std::string(path);
    if (!QuotedValueOk(what, valueText, error)) return kScriptError;
    const Json value = ParseValue(valueText);
    bool written = false;
    if (value.is_number_integer()) {
        // Read as 64 bits so that the range can be tested before narrowing: 2147483647 is stored,
        // 2147483648 is refused.
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
            error = what + ": " + std::string(valueText) + " does not fit a 32-bit whole number";
            return kScriptError;
        }
        written = store->SetInt(key, static_cast<std::int32_t>(n));
    } else if (value.is_number_float()) {
        written = store->SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        // Stores the decoded text, without the quotes and with escapes resolved.
        written = store->SetString(key, value.get<std::string>());
    } else {
        // Reached by true, null, arrays and objects, and by bare words, which don't parse as JSON.
        error = what + ": " + std::string(valueText) +
                " is not a whole number, a number or a \"quoted\" text";
        return kScriptError;
    }
    if (!written) {
        error = what + ": the save could not be written";
        return kScriptError;
    }
    return kPassed;
}

// Controls the fake advert service: finish and close act on the advert showing now, while the
// other words set how later loads and shows turn out. The host gives no fake service in some runs,
// and then every form is an error.
int ScenarioRunner::Advert(std::string_view argument, std::string& error) {
    services::FakeAdService* adverts = m_host.fakeAdverts();
    if (adverts == nullptr) {
        error = "ad: this run has no scripted adverts (headless runs have)";
        return kScriptError;
    }
    if (argument == "finish" || argument == "close") {
        const bool done =
            argument == "finish" ? adverts->UserWatchesToEnd() : adverts->UserClosesEarly();
        // False means there was no advert to act on. That fails the line, so a script can't pass
        // over an advert that never appeared.
        if (done) return kPassed;
        error = "ad " + std::string(argument) + ": no advert is showing";
        return kScriptError;
    }
    // The two failure switches are independent: fail-load leaves fail-show as it was, so both can
    // be on together. Only ok clears them, and it clears both.
    if (argument == "fail-load") {
        adverts->SetFailLoads(true);
    } else if (argument == "fail-show") {
        adverts->SetFailShows(true);
    } else if (argument == "ok") {
        adverts->SetFailLoads(false);
        adverts->SetFailShows(false);
    } else {
        error = "ad takes finish, close, fail-load, fail-show or ok, got \"" +
                std::string(argument) + "\"";
        return kScriptError;
    }
    return kPassed;
}

// Help text for the script language, kept by hand. The commands, the line limit, the default wait
// and the exit codes it names are set elsewhere, so a change to one of them has to be repeated
// here.
std::string ScenarioRunner::Commands() {
    return "Script commands (plinkrow --headless --script FILE; one a line of at most 4096\n"
           "bytes; # comments):\n"
           "  set prefs.plain.KEY VALUE\n"
           "  set prefs.secure.KEY VALUE\n"
           "                         only at the top of a script: store VALUE (a whole number,\n"
           "                         a number with a point, or a \"quoted\" text) in the save\n"
           "                         before the scene loads\n"
           "  frames N               run N frames of 1/60 s\n"
           "  seconds S              run 1/60 s frames until S seconds have passed\n"
           "  until FIELD OP VALUE [S]\n"
           "                         run frames until FIELD compares true (OP: == != < <= > >=;\n"
           "                         the last four compare numbers); fails after S seconds\n"
           "                         (default 60) saying the value it saw\n"
           "  press NAME             press the button on the object NAME of the active scene\n"
           "                         as a finger at its centre (absent, inactive, disabled,\n"
           "                         non-interactable or covered there: an error)\n"
           "  touch                  the jump: press \"touchButton\" and the space bar\n"
           "  back                   press the back key (Escape)\n"
           "                         (press, touch and back need the scene's first frame run)\n"
           "  ad finish              the advert showing now is watched to the end\n"
           "  ad close               the advert showing now is closed early (no reward)\n"
           "  ad fail-load           from now on every advert load fails\n"
           "  ad fail-show           from now on every advert show fails\n"
           "  ad ok                  loads and shows succeed again\n"
           "  dump                   print the state as one JSON line: scene, frame, timeScale,\n"
           "                         fields, manager {endless, stages, boost, adverts, links},\n"
           "                         wallet {pending, total, flights}, active objects, texts,\n"
           "                         sounds and services (calls since the last dump), prefs\n"
           "                         {plain, secure}\n"
           "  dump objects TAG       print every object with that tag, or whose name matches\n"
           "                         TAG (* and ?): path, active flags, position, velocity, the\n"
           "                         fields of its game components\n"
           "  expect FIELD VALUE     compare one value of the dump; FIELD is a run-state field,\n"
           "                         scene, frame, text.NAME, active.NAME (true/false),\n"
           "                         prefs.plain.KEY or prefs.secure.KEY (absent: null), or a\n"
           "                         dotted path into the dump (wallet.pending, timeScale,\n"
           "                         manager.endless.linePattern, services.advertShowing,\n"
           "                         wallet.flights.0.amount); numbers compare as numbers,\n"
           "                         \"quoted\" values as exact text\n"
           "  screenshot FILE        render the current frame to a PNG\n"
           "Exit code: 0 every line ran, 1 an expect or until failed, 2 a line could not be\n"
           "carried out (unknown command or field, bad argument, missing control, a line too\n"
           "long); messages say \"line N: ...\".\n";
}

}  // namespace app
