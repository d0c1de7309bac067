/*
 * Gives the preference files their log line on stderr, a local time stamp, and a way to rename a
 * damaged file out of the way under a name built from that stamp.
 */
#include "platform/prefs/PrefsSupport.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine::prefs_detail {

namespace fs = std::filesystem;

void Log(std::string_view message) {
    std::fprintf(stderr, "[prefs] %.*s\n", static_cast<int>(message.size()), message.data());
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path MoveAside(const fs::path& file, std::initializer_list<std::string_view> siblingSuffixes) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    std::string target = base;
    // A second move within the same second finds its name taken and gets "-2" at the end; without
    // this search the rename could replace the earlier copy.
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        throw std::runtime_error("cannot move " + file.string() + " aside to " + target + ": " +
                                 error.message());
    }
    for (std::string_view suffix : siblingSuffixes) {
        const fs::path sibling = file.string() + std::string(suffix);
        if (!fs::exists(sibling)) continue;
        // The suffix goes after the new name, so SQLite still finds a moved "-wal" journal beside
        // its database.
        fs::rename(sibling, target + std::string(suffix), error);
        if (error) {
            throw std::runtime_error("cannot move " + sibling.string() +
                                     " aside: " + error.message());
        }
    }
    return target;
}

}  // namespace engine::prefs_detail
