/*
 * Keeps a player's best scores and achievement progress in two in-memory lists backed by two
 * SQLite tables, and shows them on an overlay panel. The constructor opens the database and, if
 * that works, fills the lists from it. From then on reads use the lists alone, while an accepted
 * report updates the list and, when there is a database, its table, both keeping the higher value.
 * The screens turn the lists into rows of text, which ShowScreen splits into two columns.
 * Callbacks are posted to the queue, so they run at a later drain and not inside the call that
 * took them.
 */
#include "platform/services/LocalGameServices.h"

#include <SDL_log.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace services {

namespace {

// Run at every open. IF NOT EXISTS leaves a table that is already there untouched, so editing a
// column here does not change a database made earlier.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS games_scores(board TEXT PRIMARY KEY, best INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS games_achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL);";
// `excluded` is the row that was to be inserted, and max with two arguments is SQLite's scalar
// function: with 120 stored, a report of 90 leaves 120 and one of 150 replaces it.
constexpr const char* kUpsertScore =
    "INSERT INTO games_scores(board, best) VALUES(?1, ?2) "
    "ON CONFLICT(board) DO UPDATE SET best = max(best, excluded.best)";
constexpr const char* kUpsertProgress =
    "INSERT INTO games_achievements(id, percent) VALUES(?1, ?2) "
    "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent)";

const engine::Color kScreen = engine::Color::Bytes(16, 20, 44, 245);

// Linear search. The pointer leads into the vector, so it must be used before a row is added; null
// tells the reporting methods to append, which keeps each id in the list once.
template <class T>
T* Slot(std::vector<std::pair<std::string, T>>& rows, const std::string& id) {
    for (auto& [key, value] : rows)
        if (key == id) return &value;
    return nullptr;
}

template <class T>
const T* Slot(const std::vector<std::pair<std::string, T>>& rows, const std::string& id) {
    for (const auto& [key, value] : rows)
        if (key == id) return &value;
    return nullptr;
}

}  // namespace

// The overlay builder is only stored here and runs when a canvas is first needed in a scene, so no
// scene has to be active yet. `queue` is held by reference and must outlive this object.
LocalGameServices::LocalGameServices(const std::filesystem::path& databaseFile,
                                     MainThreadQueue& queue, std::vector<Entry> boards,
                                     std::vector<Entry> achievements,
                                     std::function<engine::Scene*()> activeScene)
    : m_queue(queue),
      m_boards(std::move(boards)),
      m_achievements(std::move(achievements)),
      m_overlay(kCanvasName, kSortingOrder, std::move(activeScene),
                [this](engine::GameObject& canvas) {
                    namespace ui = engine::ui;
                    engine::GameObject& panel =
                        ui::Panel(canvas, "GamesPanel", {0, 0}, {720, 1280}, kScreen);
                    ui::Label(panel, kTitleText, "", {0, 500}, {640, 100}, 64);
                    // Two columns whose lines pair up: the names left, the values right.
                    ui::Label(panel, kRowsText, "", {0, 20}, {600, 820}, 38, engine::Color::White(),
                              engine::TextAlign::Left);
                    ui::Label(panel, kValuesText, "", {0, 20}, {600, 820}, 38,
                              engine::Color::Bytes(209, 0, 255), engine::TextAlign::Right);
                    engine::GameObject& close =
                        ui::MakeButton(panel, kCloseButton, "CLOSE", {0, -480}, {360, 110});
                    close.GetComponent<engine::Button>()->AddListener("Games.Close()",
                                                                      [this] { Close(); });
                    // Starts hidden; ShowScreen switches it on once the texts are filled.
                    panel.SetActive(false);
                }) {
    if (Open(databaseFile)) Load();
}

LocalGameServices::~LocalGameServices() {
    if (m_db) sqlite3_close_v2(m_db);
}

bool LocalGameServices::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const std::string path = file.string();
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr,
                          nullptr);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "game services: cannot keep the profile in %s (%s); it lasts this run only",
                    path.c_str(), db ? sqlite3_errmsg(db) : "no memory");
        // SQLite usually hands back a handle even when opening fails, so it has to be closed here,
        // after its message was read. Closing null does nothing.
        sqlite3_close_v2(db);
        return false;
    }
    // Set only once the tables are ready, so a non-null m_db means that Store can use them.
    m_db = db;
    return true;
}

void LocalGameServices::Load() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT board, best FROM games_scores", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        // Each text is copied into a std::string at once, because SQLite's pointer lasts only
        // until the next step or finalize.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            m_scores.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  sqlite3_column_int64(stmt, 1));
    }
    // Reached after a failed prepare as well: the statement is then null, and finalizing null does
    // nothing.
    sqlite3_finalize(stmt);
    stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT id, percent FROM games_achievements", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            m_progress.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                    sqlite3_column_double(stmt, 1));
    }
    sqlite3_finalize(stmt);
}

// Runs one upsert with `id` as ?1 and `value` as ?2. Without a database it answers false, which is
// how achievement reports come to fail in a memory-only run.
bool LocalGameServices::Store(const char* sql, const std::string& id, double value) {
    if (!m_db) return false;
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(stmt, 1, id.c_str(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
        // The table name inside the SQL picks the binding, integer for scores and double for
        // progress, so renaming that table means changing this test too.
        if (std::string_view(sql).find("games_scores") != std::string_view::npos)
            sqlite3_bind_int64(stmt, 2, static_cast<sqlite3_int64>(value));
        else
            sqlite3_bind_double(stmt, 2, value);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    // The message is read before the finalize below, while it still belongs to this failure.
    if (!ok)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "game services: cannot save '%s': %s", id.c_str(),
                    sqlite3_errmsg(m_db));
    sqlite3_finalize(stmt);
    return ok;
}

// The event captures the callback alone, not this object, so it can still run after the services
// are destroyed.
void LocalGameServices::SignIn(std::function<void(bool signedIn)> onResult) {
    if (onResult) m_queue.Post([onResult = std::move(onResult)] { onResult(true); });
}

// The list is updated even when the save fails, so the screens show the new best for this run. A
// board missing from m_boards is kept too, but no screen lists it.
void LocalGameServices::ReportScore(std::int64_t score, const std::string& boardId) {
    if (boardId.empty()) return;
    if (m_db) Store(kUpsertScore, boardId, static_cast<double>(score));
    if (std::int64_t* best = Slot(m_scores, boardId))
        *best = std::max(*best, score);
    else
        m_scores.emplace_back(boardId, score);
}

void LocalGameServices::ReportAchievementProgress(const std::string& achievementId, double percent,
                                                  std::function<void(bool success)> onDone) {
    // NaN and infinity are refused: SQLite would store NaN as NULL, which the column forbids, and
    // infinity would stay the highest value for good.
    const bool valid = !achievementId.empty() && std::isfinite(percent);
    const bool saved = valid && Store(kUpsertProgress, achievementId, percent);
    if (valid) {
        if (double* p = Slot(m_progress, achievementId))
            *p = std::max(*p, percent);
        else
            m_progress.emplace_back(achievementId, percent);
    }
    // `saved` tells whether the database took the value. It can be false although the list above
    // was updated.
    if (onDone) m_queue.Post([onDone = std::move(onDone), saved] { onDone(saved); });
}

std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& boardId) const {
    if (const std::int64_t* best = Slot(m_scores, boardId)) return *best;
    return std::nullopt;
}

double LocalGameServices::AchievementPercent(const std::string& achievementId) const {
    const double* p = Slot(m_progress, achievementId);
    return p ? *p : 0.0;
}

// An empty `boardId` lists every board; otherwise only the matching one.
std::string LocalGameServices::LeaderboardText(const std::string& boardId) const {
    std::string rows;
    for (const Entry& board : m_boards) {
        if (!boardId.empty() && board.id != boardId) continue;
        const auto best = BestScore(board.id);
        rows += board.title + "   " + (best ? std::to_string(*best) : std::string("-")) + "\n";
    }
    // Ends in a newline like a normal row, so the pop_back below removes just that.
    if (rows.empty()) rows = "No such leaderboard.\n";
    rows.pop_back();
    return rows;
}

std::string LocalGameServices::AchievementText() const {
    std::string rows;
    for (const Entry& achievement : m_achievements) {
        const double p = AchievementPercent(achievement.id);
        // The cast drops the fraction, so 99.9 reads "99%" and nothing below 100 looks complete.
        rows += achievement.title + "   " +
                (p >= 100.0 ? std::string("unlocked") : std::to_string(static_cast<int>(p)) + "%") +
                "\n";
    }
    if (!rows.empty()) rows.pop_back();
    return rows;
}

void LocalGameServices::ShowLeaderboard(const std::string& boardId) {
    std::string title = "LEADERBOARDS";
    for (const Entry& board : m_boards)
        if (board.id == boardId) title = board.title;
    ShowScreen(title, LeaderboardText(boardId));
}

void LocalGameServices::ShowAchievements() {
    ShowScreen("ACHIEVEMENTS", AchievementText());
}

void LocalGameServices::ShowScreen(const std::string& title, const std::string& rows) {
    engine::GameObject* panel = m_overlay.Find("GamesPanel");
    // Find builds the canvas if needed, so with no active scene there is no panel and nothing is
    // shown.
    if (!panel) return;
    m_overlay.Find(kTitleText)->GetComponent<engine::Text>()->SetText(title);
    // Each row is "name   value": the name goes to the left column, the value to the right.
    std::string names, values;
    std::size_t from = 0;
    // With "A   1\nB   2" (11 characters) the passes start at 0 and 6, then `from` becomes 12 and
    // the loop ends. Empty rows still make one pass, which clears both columns.
    while (from <= rows.size()) {
        std::size_t end = rows.find('\n', from);
        if (end == std::string::npos) end = rows.size();
        const std::string line = rows.substr(from, end - from);
        // The last gap is taken, so a title that itself contains three spaces stays whole. A line
        // without a gap, such as the "No such leaderboard." message, goes entirely to the names.
        const std::size_t gap = line.rfind("   ");
        if (!names.empty() || from > 0) {
            // Both columns get the break, even where a value is empty, or later values would slip
            // beside the wrong names.
            names += '\n';
            values += '\n';
        }
        names += gap == std::string::npos ? line : line.substr(0, gap);
        values += gap == std::string::npos ? std::string() : line.substr(gap + 3);
        from = end + 1;
    }
    m_overlay.Find(kRowsText)->GetComponent<engine::Text>()->SetText(names);
    m_overlay.Find(kValuesText)->GetComponent<engine::Text>()->SetText(values);
    panel->SetActive(true);
}

bool LocalGameServices::Close() {
    // Existing() never builds, so closing does not create a canvas in a scene that has shown no
    // screen.
    engine::GameObject* root = m_overlay.Existing();
    engine::GameObject* panel = root ? m_overlay.Find("GamesPanel") : nullptr;
    if (!panel || !panel->activeSelf()) return false;
    panel->SetActive(false);
    return true;
}

}  // namespace services
