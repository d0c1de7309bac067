/*
 * Reads the host's active scene as JSON and presses its buttons by name, answering with text that
 * is empty on success or says what stood in the way. The scene is fetched again for each use and
 * not kept between calls. Dump and Read build on the same helpers (Section, Sounds, Services,
 * TextOf's ActiveText), so a single value read by path follows the rules of the full dump. The
 * only state that changes here is m_seen, the position in each recording log. Dump alone moves it,
 * and only after the logs have been copied into its document, so Read and DumpObjects leave the
 * next dump unchanged.
 */
#include "app/SceneProbe.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <variant>

#include "app/GameHost.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Watch.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/FakeShareSheet.h"
#include "platform/services/FakeStoreOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace app {

namespace {

std::string Quoted(std::string_view name) {
    return engine::Watch::Quote(name);
}

// One line of JSON; text that is not valid UTF-8 is written with replacement characters rather
// than failing the dump.
std::string Line(const Json& doc) {
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Integers keep their type and floats become JSON numbers. What is neither is taken to be a
// string: std::get throws on another alternative, so a new preference type needs its own branch
// here.
Json PrefJson(const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f)) return nullptr;  // JSON has no NaN or infinity
        // Nine digits give the stored float back exactly, without a double's tail of noise.
        char text[32];
        // For 0.1f this writes "0.100000001", where widening the float directly would dump as
        // 0.10000000149011612. The longest result, sign and exponent included, is about 15
        // characters, well within the buffer.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*f));
        return std::stod(text);
    }
    return std::get<std::string>(value);
}

// Starts as an object so that an empty store dumps as {} and not as null.
Json StoreJson(const engine::PrefStore& store) {
    Json out = Json::object();
    for (const auto& [name, value] : store.Entries()) out[name] = PrefJson(value);
    return out;
}

// Skips disabled Text components and goes on to later ones, so an object with a disabled Text
// ahead of an enabled one still has a text. The pointer belongs to the object's component and is
// for use at once, not for keeping.
const engine::Text* ActiveText(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (const auto& component : object.components())
        if (auto* text = dynamic_cast<const engine::Text*>(component.get()))
            if (text->enabled()) return text;
    return nullptr;
}

const char* AdFormatName(services::FakeAdService::Format format) {
    using F = services::FakeAdService::Format;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // format without a name. Such a value would be written as "?".
    switch (format) {
        case F::Rewarded:
            return "rewarded";
        case F::Interstitial:
            return "interstitial";
        case F::Banner:
            return "banner";
    }
    return "?";
}

const char* AdActionName(services::FakeAdService::Action action) {
    using A = services::FakeAdService::Action;
    switch (action) {
        case A::Create:
            return "create";
        case A::Load:
            return "load";
        case A::Show:
            return "show";
        case A::Hide:
            return "hide";
        case A::Destroy:
            return "destroy";
    }
    return "?";
}

// Each action writes just the members that have a meaning for it. A braced list whose elements are
// pairs beginning with a string becomes a JSON object, so even the single pair of SignIn gives
// {"action": "signIn"} and not a list.
Json GameCallJson(const services::FakeGameServices::Call& call) {
    using A = services::FakeGameServices::Action;
    switch (call.action) {
        case A::SignIn:
            return {{"action", "signIn"}};
        case A::ReportScore:
            return {{"action", "reportScore"}, {"id", call.id}, {"score", call.score}};
        case A::ReportAchievement:
            return {{"action", "reportAchievement"},
                    {"id", call.id},
                    {"percent", report::Number(call.percent)}};
        case A::ShowLeaderboard:
            return {{"action", "showLeaderboard"}, {"id", call.id}};
        case A::ShowAchievements:
            return {{"action", "showAchievements"}};
    }
    return nullptr;
}

// The entries of `log` from sequence `seen` on, each through `toJson`; the count of those already
// forgotten goes to forgotten[name].
template <class Log, class ToJson>
Json Since(const Log& log, std::uint64_t seen, const char* name, Json& forgotten, ToJson toJson) {
    Json out = Json::array();
    const auto since = log.From(seen);
    for (auto it = since.begin; it != since.end; ++it) out.push_back(toJson(*it));
    // Written only when something was lost, so Dump can tell from an empty object that nothing
    // was. A null `forgotten`, as Section passes, turns into an object on this first write.
    if (since.forgotten > 0) forgotten[name] = since.forgotten;
    return out;
}

// Whether `name` matches `pattern`, where * stands for any run of characters and ? for one.
bool Matches(std::string_view pattern, std::string_view name) {
    // `star` is the position of the latest * in the pattern and `resume` the place in the name
    // where the text after that * was last tried. Both serve the retry below.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Lets the latest * swallow one more character and tries the rest of the pattern
            // again. With "a*bc" and "abxbc", the * first takes nothing and "b" fits, but "c"
            // fails on "x"; the retries from "x" and then from the second "b" follow, and the last
            // one matches to the end. Going back to the latest * is enough, since an earlier one
            // could gain nothing by taking more.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The object's names from the root down, joined by "/"; a name shared with a sibling gets its
// place among the siblings of that name ("line4[2]"), so every path names one object.
std::string TreePath(const engine::GameObject& object) {
    // A root object has no parent whose children could be listed, so its siblings are the scene's
    // other parentless objects. The list includes the object itself, which the count below relies
    // on.
    const auto siblings = [&object](const engine::GameObject& o) {
        std::vector<const engine::GameObject*> out;
        if (o.parent() != nullptr) {
            for (const engine::GameObject* c : o.parent()->children()) out.push_back(c);
        } else {
            for (const auto& root : object.scene().objects())
                if (root->parent() == nullptr) out.push_back(root.get());
        }
        return out;
    };
    std::string path;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        // `same` counts the siblings of this name, the object included, and `before` those ahead
        // of it. For the third of three objects called "line4", same is 3 and before is 2, giving
        // "line4[2]"; a lone "line4" gets no number. Setting `passed` ahead of the count keeps the
        // object from counting itself.
        int before = 0, same = 0;
        bool passed = false;
        for (const engine::GameObject* s : siblings(*o)) {
            if (s == o) passed = true;
            if (s->name() != o->name()) continue;
            ++same;
            if (!passed) ++before;
        }
        std::string step = o->name();
        if (same > 1) step += "[" + std::to_string(before) + "]";
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

Json ObjectJson(const engine::GameObject& object) {
    const engine::Vector3 p = object.transform().position();
    Json out = {
        {"path", TreePath(object)},
        {"tag", object.tag()},
        {"activeSelf", object.activeSelf()},
        {"activeInHierarchy", object.activeInHierarchy()},
        {"position", Json::array({report::Number(p.x), report::Number(p.y), report::Number(p.z)})}};
    // Without a body the "velocity" key is left out rather than set to null or zero.
    if (const auto* body = object.GetComponent<engine::Rigidbody2D>()) {
        const engine::Vector2 v = body->velocity();
        out["velocity"] = Json::array({report::Number(v.x), report::Number(v.y)});
    }
    Json components = Json::object();
    for (const auto& component : object.components()) {
        // The fields of all components land in one flat object, so when two components report the
        // same key the later one wins. A result that is not an object is skipped, because update()
        // throws on one.
        const Json fields = report::ComponentFields(*component);
        if (fields.is_object()) components.update(fields);
    }
    out["components"] = components;
    return out;
}

}  // namespace

// A const method can hand out a scene open to change because m_host is a reference: the probe's
// own constness does not extend to the game.
engine::Scene* SceneProbe::ActiveScene() const {
    return m_host.scene();
}

// The second search is what lets PressButton say that an object is inactive, and IsActive answer
// false, instead of both reporting that no such object exists.
engine::GameObject* SceneProbe::Lookup(std::string_view name) const {
    engine::Scene* scene = ActiveScene();
    if (scene == nullptr) return nullptr;
    if (engine::GameObject* active = scene->Find(name)) return active;
    return scene->FindIncludingInactive(name);
}

std::string SceneProbe::Press(std::string_view name) {
    return PressButton(name, true);
}

// The checks run in a fixed order and the first that fails supplies the message, so a disabled
// button under a panel is reported as disabled, not as covered. The button's Press() is reached
// only when all of them pass.
std::string SceneProbe::PressButton(std::string_view name, bool atItsCentre) {
    engine::Scene* scene = ActiveScene();
    if (scene == nullptr) return "no scene is loaded";
    engine::GameObject* object = Lookup(name);
    if (object == nullptr)
        return "no object named " + Quoted(name) + " in scene " + Quoted(scene->name());
    auto* button = object->GetComponent<engine::Button>();
    if (button == nullptr) return Quoted(name) + " has no Button";
    if (!object->activeInHierarchy()) {
        // Climbs to the nearest object that is itself switched off. With "ok" on, its parent "row"
        // on and their parent "panel" off, the walk ends at "panel" and the message names it.
        // Ending on the object itself means its own flag is the cause.
        const engine::GameObject* off = object;
        while (off->activeSelf() && off->parent() != nullptr) off = off->parent();
        if (off == object) return Quoted(name) + " is inactive (switched off)";
        return Quoted(name) + " is inactive (its parent " + Quoted(off->name()) +
               " is switched off)";
    }
    if (!button->enabled()) return "the Button of " + Quoted(name) + " is disabled";
    if (!button->interactable) return "the Button of " + Quoted(name) + " is not interactable";
    if (atItsCentre) {
        const std::string covered = CoveredAtItsCentre(*scene, *object);
        if (!covered.empty()) return covered;
    }
    // The button has the last word: it can still refuse after every check above has passed, and
    // that gets a message of its own.
    if (!button->Press()) return "the Button of " + Quoted(name) + " ignored the press";
    return {};
}

// A finger at the control's centre: the topmost element there takes the press.
std::string SceneProbe::CoveredAtItsCentre(engine::Scene& scene, const engine::GameObject& object) {
    const std::string& name = object.name();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return Quoted(name) + " has no RectTransform to press";
    const engine::GameObject* catcher =
        scene.System<engine::UISystem>().CatcherAt(rect->Rect().Centre());
    if (catcher == nullptr) return Quoted(name) + " is on no active canvas";
    // Compares objects, not names, so a different object that happens to share the name still
    // counts as a cover.
    if (catcher != &object) return Quoted(name) + " is covered by " + Quoted(catcher->name());
    return {};
}

std::string SceneProbe::Touch() {
    return PressButton(kTouchObject, false);
}

// Does not go through Lookup, which would settle on one object. Here an object of that name
// without an active Text is passed over for a later one that has it: with two objects "score" of
// which only the second carries a Text, the second is read. Dump fills "texts" by the same rule.
std::optional<std::string> SceneProbe::TextOf(std::string_view name) const {
    engine::Scene* scene = ActiveScene();
    if (scene == nullptr) return std::nullopt;
    for (const auto& object : scene->objects())
        if (object->name() == name)
            if (const engine::Text* text = ActiveText(*object)) return text->text();
    return std::nullopt;
}

std::optional<bool> SceneProbe::IsActive(std::string_view name) const {
    const engine::GameObject* object = Lookup(name);
    if (object == nullptr) return std::nullopt;
    return object->activeInHierarchy();
}

Json SceneProbe::Fields() const {
    Json fields = Json::object();
    for (const engine::WatchField& field : engine::Watch::All()) {
        // A field without a reader counts as null and so raises no warning.
        const std::string text = field.jsonValue ? field.jsonValue() : "null";
        // The `false` turns exceptions off: text that does not parse gives a discarded value, so
        // one bad field cannot stop the dump. A reader giving 1.5 yields a number, while one
        // giving a bare abc ends up as the string "abc".
        Json value = Json::parse(text, nullptr, false);
        if (value.is_discarded()) {
            std::fprintf(stderr, "dump: field %s gives no JSON value (%s); written as text\n",
                         field.name.c_str(), text.c_str());
            value = text;
        }
        fields[field.name] = std::move(value);
    }
    return fields;
}

Json SceneProbe::Sounds(Json& forgotten) const {
    // Without a recorder the list stays empty, which looks the same as a recorder that heard
    // nothing.
    Json out = Json::array();
    if (const engine::RecordingAudioOutput* audio = m_host.audioRecorder())
        out = Since(audio->PlayLog(), m_seen.sounds, "sounds", forgotten, [](const auto& play) {
            return Json{{"clip", play.clipName}, {"frame", play.frame}};
        });
    return out;
}

// A service the host does not have leaves its keys out altogether, so a missing "games" differs
// from an empty one, which means that no calls were made.
Json SceneProbe::Services(Json& forgotten) const {
    Json out = Json::object();
    if (const services::FakeAdService* ads = m_host.fakeAdverts()) {
        const auto showing = ads->Showing();
        // Both branches are wrapped in Json on purpose: unwrapped, their common type would be
        // const char*, and the null pointer would be taken for a string instead of becoming JSON
        // null.
        out["advertShowing"] = showing ? Json(AdFormatName(*showing)) : Json(nullptr);
        out["bannerVisible"] = ads->BannerVisible();
        out["adverts"] = Since(ads->CallLog(), m_seen.adverts, "adverts", forgotten,
                               [](const services::FakeAdService::Call& call) {
                                   return Json{{"action", AdActionName(call.action)},
                                               {"format", AdFormatName(call.format)}};
                               });
    }
    if (const services::FakeGameServices* games = m_host.fakeGames())
        out["games"] = Since(games->CallLog(), m_seen.games, "games", forgotten, GameCallJson);
    if (const services::FakeStoreOpener* store = m_host.fakeStore())
        out["store"] = Since(store->OpenedLog(), m_seen.store, "store", forgotten,
                             [](const std::string& id) { return Json(id); });
    if (const services::FakeShareSheet* share = m_host.fakeShare())
        out["shares"] =
            Since(share->ShareLog(), m_seen.shares, "shares", forgotten,
                  [](const services::FakeShareSheet::Share& s) {
                      return Json{{"file", s.filePath}, {"subject", s.subject}, {"text", s.text}};
                  });
    return out;
}

// An empty result means the key is unknown, which Read turns into a BadPath. A known key with
// nothing behind it, such as "manager" without a GameManager, is a Json null instead and counts as
// found.
std::optional<Json> SceneProbe::Section(std::string_view name) const {
    if (name == "timeScale") return report::Number(engine::Time::timeScale);
    if (name == "wallet") return report::Wallet(ActiveScene());
    if (name == "manager") {
        const GameManager* gm = report::FindManager(ActiveScene());
        return gm ? report::Manager(*gm) : Json(nullptr);
    }
    // Section only fills this to satisfy the calls below and then drops it; the counts of lost
    // entries appear in Dump alone.
    Json forgotten;
    if (name == "sounds") return Sounds(forgotten);
    if (name == "services") return Services(forgotten);
    return std::nullopt;
}

std::string SceneProbe::Dump() {
    const engine::Scene* scene = ActiveScene();
    Json doc = Json::object();
    doc["scene"] = scene ? Json(scene->name()) : Json(nullptr);
    doc["frame"] = m_host.frame();
    // Dereferenced unchecked, here and for "manager" and "wallet", because Section handles these
    // three names. Renaming one there without changing it here would dereference an empty
    // optional.
    doc["timeScale"] = *Section("timeScale");
    doc["fields"] = Fields();
    doc["manager"] = *Section("manager");
    doc["wallet"] = *Section("wallet");

    // "active" has one entry for each object, so a name shared by two active objects appears
    // twice, whereas "texts" is keyed by name and keeps the first.
    Json active = Json::array();
    Json texts = Json::object();
    if (scene != nullptr) {
        for (const auto& object : scene->objects()) {
            if (!object->activeInHierarchy()) continue;
            active.push_back(object->name());
            const engine::Text* text = ActiveText(*object);
            if (text != nullptr && !texts.contains(object->name()))
                texts[object->name()] = text->text();
        }
    }
    doc["active"] = std::move(active);
    doc["texts"] = std::move(texts);
    // Shared by the two calls below, each log writing under its own name. It starts as an empty
    // object so that empty() decides whether the key is written.
    Json forgotten = Json::object();
    doc["sounds"] = Sounds(forgotten);
    doc["services"] = Services(forgotten);
    if (!forgotten.empty()) doc["forgotten"] = std::move(forgotten);
    doc["prefs"] = {{"plain", StoreJson(m_host.prefs().Plain())},
                    {"secure", StoreJson(m_host.prefs().Secure())}};

    // What this dump showed is not shown again by the next.
    if (const auto* audio = m_host.audioRecorder()) m_seen.sounds = audio->PlayLog().Total();
    // Total() becomes the sequence number from which the next dump reads. With 3 seen and a total
    // of 5, this dump showed entries 3 and 4 and the next begins at 5. Entries counted as
    // forgotten are passed as well, so they are reported once. A new recording log needs both a
    // Since() call and a line here, or its entries would repeat in every dump.
    if (const auto* ads = m_host.fakeAdverts()) m_seen.adverts = ads->CallLog().Total();
    if (const auto* games = m_host.fakeGames()) m_seen.games = games->CallLog().Total();
    if (const auto* store = m_host.fakeStore()) m_seen.store = store->OpenedLog().Total();
    if (const auto* share = m_host.fakeShare()) m_seen.shares = share->ShareLog().Total();
    return Line(doc);
}

// Wildcards apply to names only; a tag has to equal the query exactly. Inactive objects are
// included, unlike in Dump's "active" list. No match, or no scene, gives an empty "objects" list
// and not an error.
std::string SceneProbe::DumpObjects(std::string_view query) const {
    const engine::Scene* scene = ActiveScene();
    Json objects = Json::array();
    if (scene != nullptr)
        for (const auto& object : scene->objects())
            if (object->tag() == query || Matches(query, object->name()))
                objects.push_back(ObjectJson(*object));
    Json doc = Json::object();
    doc["scene"] = scene ? Json(scene->name()) : Json(nullptr);
    doc["frame"] = m_host.frame();
    doc["query"] = query;
    doc["objects"] = std::move(objects);
    return Line(doc);
}

// The order of the tests settles clashes: the fixed names and prefixes come first, then Watch
// fields by their whole name, then the dump's keys. A Watch field called "wallet" would therefore
// hide the dump key of that name.
SceneProbe::Reading SceneProbe::Read(std::string_view path) const {
    using Status = Reading::Status;
    // Values leave as JSON text, so a string comes back in its quotes: a label showing Go reads as
    // "Go", quotes included.
    const auto found = [](const Json& value) { return Reading{Status::Found, Line(value), {}}; };
    const auto absent = [](std::string why) { return Reading{Status::Absent, {}, std::move(why)}; };
    const auto bad = [](std::string why) { return Reading{Status::BadPath, {}, std::move(why)}; };
    const engine::Scene* scene = ActiveScene();

    if (path == "scene") return scene ? found(scene->name()) : absent("no scene is loaded");
    if (path == "frame") return found(m_host.frame());

    // Gives back a view into `path`, with no copy. "text." yields an empty name, which is refused
    // below, while "text" lacks the prefix and falls through to the later tests. What follows a
    // prefix is taken whole, so in "text.a.b" the object's name is "a.b".
    const auto suffix = [&path](std::string_view prefix) -> std::optional<std::string_view> {
        if (!path.starts_with(prefix)) return std::nullopt;
        return path.substr(prefix.size());
    };
    if (auto name = suffix("text.")) {
        if (name->empty()) return bad("text. needs an object name");
        if (auto text = TextOf(*name)) return found(*text);
        return absent("no active text on an object named " + Quoted(*name));
    }
    if (auto name = suffix("active.")) {
        if (name->empty()) return bad("active. needs an object name");
        if (auto active = IsActive(*name)) return found(*active);
        return absent("no object named " + Quoted(*name) +
                      (scene ? " in scene " + Quoted(scene->name()) : std::string()));
    }
    if (auto rest = suffix("prefs.")) {
        const engine::PrefStore* store = nullptr;
        std::string_view key;
        if (rest->starts_with("plain.")) {
            store = &m_host.prefs().Plain();
            // The 6 here and the 7 below are the lengths of "plain." and "secure." and must change
            // with them.
            key = rest->substr(6);
        } else if (rest->starts_with("secure.")) {
            store = &m_host.prefs().Secure();
            key = rest->substr(7);
        } else {
            return bad("prefs. is followed by plain.KEY or secure.KEY");
        }
        if (key.empty()) return bad("prefs needs a key name");
        for (const auto& [name, value] : store->Entries())
            if (name == key) return found(PrefJson(value));
        // PrefJson also gives null for a stored NaN or infinity, so a null reading does not prove
        // that the key is absent.
        return found(nullptr);
    }
    if (path.empty()) return bad("empty field name");
    // Tried before the path is split, so a field name may itself contain dots. The text is passed
    // on as Watch gives it, without the parsing and warning of Fields().
    if (auto value = engine::Watch::Value(path)) return {Status::Found, *value, {}};

    // A dotted path into one of the dump's other keys.
    const std::size_t dot = path.find('.');
    // Without a dot, `dot` is npos and substr takes the whole path as the head.
    const std::string_view head = path.substr(0, dot);
    std::optional<Json> section = Section(head);
    if (!section) {
        std::string known;
        for (const engine::WatchField& field : engine::Watch::All())
            known += (known.empty() ? "" : ", ") + field.name;
        return bad("no field named " + Quoted(path) +
                   " (run-state fields: " + (known.empty() ? "none" : known) +
                   "; dump keys: timeScale, manager, wallet, sounds, services)");
    }
    // Points into `section`, which has to stay alive and unchanged until the value is written out
    // at the end.
    const Json* at = &*section;
    std::string walked(head);
    std::string_view rest =
        dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    // `dot` does not change inside the loop: it only decides whether there is anything to walk,
    // and the break below ends the walk. For "wallet.flights.0.amount" the head is "wallet" and
    // the steps are "flights", "0" and "amount". A trailing dot, as in "wallet.", makes one empty
    // step, which is looked up like any other and not ignored.
    while (dot != std::string_view::npos) {
        const std::size_t next = rest.find('.');
        const std::string step(rest.substr(0, next));
        if (at->is_object()) {
            const auto member = at->find(step);
            if (member == at->end()) {
                std::string members;
                for (const auto& [name, _] : at->items())
                    members += (members.empty() ? "" : ", ") + name;
                return bad(walked + " has no member " + Quoted(step) + " (members: " + members +
                           ")");
            }
            at = &*member;
        } else if (at->is_array()) {
            std::size_t index = 0;
            // Digits only, and at most nine of them: the largest index is 999999999, which fits an
            // unsigned long of 32 bits, so stoul below cannot throw. Signs are refused, leading
            // zeros are accepted.
            const bool number = !step.empty() &&
                                step.find_first_not_of("0123456789") == std::string::npos &&
                                step.size() < 10;
            if (!number) return bad(walked + " is a list: follow it with an element number");
            index = std::stoul(step);
            if (index >= at->size())
                return absent(walked + " has " + std::to_string(at->size()) + " elements");
            at = &(*at)[index];
        } else {
            // Reached for plain values and for null, so "manager.x" without a GameManager is a
            // BadPath whose message says that manager is null.
            return bad(walked + " is " + Line(*at) + ", which has no members");
        }
        // Extended only once the step has been resolved, so the messages above name the part of
        // the path that worked: a failing "wallet.flights.5" reports on "wallet.flights".
        walked += "." + step;
        if (next == std::string_view::npos) break;
        rest = rest.substr(next + 1);
    }
    return found(*at);
}

}  // namespace app
