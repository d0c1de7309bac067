/*
 * Turns the argument list into an Options value in one pass and stops at the first mistake with
 * one message. An argument is split at '=', refused if its name was seen before, then either sets
 * a flag or takes a value that is checked by option name. ParseUnsigned and ParseDate decide which
 * number and date texts pass. The rule that ties --script to --headless waits until the loop has
 * ended, because options may come in either order. Usage is fixed text, so its list must be kept
 * in step with the names Parse compares.
 */
#include "app/Options.h"

#include <charconv>
#include <set>
#include <string_view>

namespace app {

namespace {

// Largest --frames: an hour of play at 60 frames a second, far beyond any real need, and far
// below anything that overflows a frame counter.
constexpr int kMaxFrames = 60 * 60 * 60;

// Accepts plain decimal digits that fill the whole text and fit T. "12x" fails because reading
// stops before the x, and a number too large for T fails through the error code.
template <class T>
bool ParseUnsigned(std::string_view text, T& out) {
    // from_chars would read a minus sign for a signed T such as the int of --frames, so signs are
    // turned away first.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" (seconds optional), as the day-change tests need.
std::optional<services::LocalDateTime> ParseDate(std::string_view text) {
    // The minute form gets its seconds here: "2024-02-29T08:30" has 16 characters and is passed on
    // as "2024-02-29T08:30:00".
    if (text.size() == 16 && text[10] == 'T')
        return services::LocalDateTime::Parse(std::string(text) + ":00");
    if (text.size() == 10 || (text.size() == 19 && text[10] == 'T'))
        return services::LocalDateTime::Parse(text);
    return std::nullopt;
}

}  // namespace

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options options;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            error = "unexpected argument \"" + std::string(arg) + "\" (options start with --)";
            return std::nullopt;
        }
        std::string name(arg);
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--script=a=b" gives the name --script and the value
        // "a=b".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Names are compared after the split, so "--seed=1 --seed 2" counts as a repeat.
        if (!seen.insert(name).second) {
            error = name + " given twice";
            return std::nullopt;
        }

        bool* flag = name == "--headless" ? &options.headless
                     : name == "--dev"    ? &options.dev
                     : name == "--help"   ? &options.help
                                          : nullptr;
        if (flag != nullptr) {
            // Tests for the presence of '=', not for text after it: "--headless=" is refused too.
            if (inlineValue) {
                error = name + " takes no value";
                return std::nullopt;
            }
            *flag = true;
            continue;
        }

        static const std::set<std::string, std::less<>> kValued = {
            "--script", "--data-dir",   "--lang",   "--date",
            "--seed",   "--screenshot", "--frames", "--scene"};
        if (!kValued.contains(name)) {
            error = "unknown option " + name + " (see --help)";
            return std::nullopt;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Moves the loop past the value. The next argument is taken as it stands, even if it
            // begins with --.
            value = args[++i];
        } else {
            error = name + " needs a value";
            return std::nullopt;
        }
        const auto bad = [&](std::string_view expected) {
            error = name + ": \"" + value + "\" is not " + std::string(expected);
            return std::nullopt;
        };

        if (name == "--lang") {
            if (value != "en" && value != "ko") return bad("a language this game has (en or ko)");
            options.lang = value;
        } else if (name == "--date") {
            options.date = ParseDate(value);
            if (!options.date) return bad("a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM");
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseUnsigned(value, seed)) return bad("a whole number from 0 to 2^64-1");
            options.seed = seed;
        } else if (name == "--frames") {
            int frames = 0;
            // The parser has already refused signs, so only the upper bound of 216000 is left to
            // test.
            if (!ParseUnsigned(value, frames) || frames > kMaxFrames)
                return bad("a whole number of frames from 0 to " + std::to_string(kMaxFrames));
            // The four options above refuse an empty value through their own checks; this one
            // covers the four that take free text.
            options.frames = frames;
        } else if (value.empty()) {
            return bad("a name (it is empty)");
        } else if (name == "--script") {
            options.script = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--screenshot") {
            options.screenshot = value;
        } else {
            options.scene = value;
        }
    }
    // --help lifts the rule, so the usage can be asked for whatever else is on the line.
    if (options.script && !options.headless && !options.help) {
        error = "--script runs only with --headless";
        return std::nullopt;
    }
    return options;
}

std::string Options::Usage() {
    return "Usage: plinkrow [options]\n"
           "  --headless             no window: fixed 1/60 s frames, recording fakes of the\n"
           "                         services, seed 1 unless --seed\n"
           "  --script FILE          run a scenario script (with --headless; commands below)\n"
           "  --data-dir DIR         save folder (created if missing; default: the user's save\n"
           "                         folder for quorvale/plinkrow)\n"
           "  --lang en|ko           the language the game sees\n"
           "  --date YYYY-MM-DD[THH:MM]\n"
           "                         the local date and time the game sees (it stands still)\n"
           "  --seed N               seed of the random source\n"
           "  --screenshot FILE      render windowless, write a PNG and exit\n"
           "  --frames N             frames to run before the script or the screenshot (default\n"
           "                         1, none before a script); in a window, quit after N frames\n"
           "  --scene NAME           the first scene (default: start)\n"
           "  --dev                  show the developer panel\n"
           "  --help                 this text\n";
}

}  // namespace app
