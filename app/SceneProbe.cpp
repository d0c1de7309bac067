#include "app/SceneProbe.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <variant>

#include "app/GameHost.h"
#include "app/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Watch.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

std::string Quoted(std::string_view name) {
    return engine::Watch::Quote(name);
}

std::string PrefJson(const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f)) return "null";  // JSON has no NaN or infinity
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*f));
        return text;
    }
    return engine::Watch::Quote(std::get<std::string>(value));
}

std::string StoreJson(const engine::PrefStore& store) {
    std::string out = "{";
    for (const auto& [name, value] : store.Entries()) {
        if (out.size() > 1) out += ',';
        out += engine::Watch::Quote(name) + ':' + PrefJson(value);
    }
    return out + '}';
}

const engine::Text* ActiveText(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (const auto& component : object.components())
        if (auto* text = dynamic_cast<const engine::Text*>(component.get()))
            if (text->enabled()) return text;
    return nullptr;
}

}  // namespace

engine::Scene* SceneProbe::ActiveScene() const {
    return m_host.scene();
}

engine::GameObject* SceneProbe::Lookup(std::string_view name) const {
    engine::Scene* scene = ActiveScene();
    if (scene == nullptr) return nullptr;
    if (engine::GameObject* active = scene->Find(name)) return active;
    return scene->FindIncludingInactive(name);
}

std::string SceneProbe::Press(std::string_view name) {
    engine::Scene* scene = ActiveScene();
    if (scene == nullptr) return "no scene is loaded";
    engine::GameObject* object = Lookup(name);
    if (object == nullptr)
        return "no object named " + Quoted(name) + " in scene " + Quoted(scene->name());
    auto* button = object->GetComponent<engine::Button>();
    if (button == nullptr) return Quoted(name) + " has no Button";
    if (!object->activeInHierarchy()) {
        const engine::GameObject* off = object;
        while (off->activeSelf() && off->parent() != nullptr) off = off->parent();
        if (off == object) return Quoted(name) + " is inactive (switched off)";
        return Quoted(name) + " is inactive (its parent " + Quoted(off->name()) +
               " is switched off)";
    }
    if (!button->enabled()) return "the Button of " + Quoted(name) + " is disabled";
    if (!button->interactable) return "the Button of " + Quoted(name) + " is not interactable";
    if (!button->Press()) return "the Button of " + Quoted(name) + " ignored the press";
    return {};
}

std::string SceneProbe::Touch() { return Press(kTouchObject); }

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

std::string SceneProbe::Dump() const {
    const engine::Scene* scene = ActiveScene();
    std::string out = "{\"scene\":";
    out += scene ? Quoted(scene->name()) : "null";
    out += ",\"frame\":" + std::to_string(m_host.frame());

    out += ",\"fields\":{";
    bool first = true;
    for (const engine::WatchField& field : engine::Watch::All()) {
        std::string value = field.jsonValue ? field.jsonValue() : "null";
        if (!Json::Parse(value)) {
            std::fprintf(stderr, "dump: field %s gives no JSON value (%s); written as text\n",
                         field.name.c_str(), value.c_str());
            value = engine::Watch::Quote(value);
        }
        if (!first) out += ',';
        first = false;
        out += Quoted(field.name) + ':' + value;
    }

    out += "},\"active\":[";
    std::string texts;
    std::set<std::string_view> textNames;
    if (scene != nullptr) {
        first = true;
        for (const auto& object : scene->objects()) {
            if (!object->activeInHierarchy()) continue;
            if (!first) out += ',';
            first = false;
            out += Quoted(object->name());
            const engine::Text* text = ActiveText(*object);
            if (text != nullptr && textNames.insert(object->name()).second) {
                if (!texts.empty()) texts += ',';
                texts += Quoted(object->name()) + ':' + Quoted(text->text());
            }
        }
    }
    out += "],\"texts\":{" + texts + '}';

    out += ",\"prefs\":{\"plain\":" + StoreJson(m_host.prefs().Plain()) +
           ",\"secure\":" + StoreJson(m_host.prefs().Secure()) + "}}";
    return out;
}

SceneProbe::Reading SceneProbe::Read(std::string_view path) const {
    using Status = Reading::Status;
    const auto found = [](std::string json) { return Reading{Status::Found, std::move(json), {}}; };
    const auto absent = [](std::string why) { return Reading{Status::Absent, {}, std::move(why)}; };
    const auto bad = [](std::string why) { return Reading{Status::BadPath, {}, std::move(why)}; };
    const engine::Scene* scene = ActiveScene();

    if (path == "scene") return scene ? found(Quoted(scene->name())) : absent("no scene is loaded");
    if (path == "frame") return found(std::to_string(m_host.frame()));

    const auto suffix = [&path](std::string_view prefix) -> std::optional<std::string_view> {
        if (!path.starts_with(prefix)) return std::nullopt;
        return path.substr(prefix.size());
    };
    if (auto name = suffix("text.")) {
        if (name->empty()) return bad("text. needs an object name");
        if (auto text = TextOf(*name)) return found(Quoted(*text));
        return absent("no active text on an object named " + Quoted(*name));
    }
    if (auto name = suffix("active.")) {
        if (name->empty()) return bad("active. needs an object name");
        if (auto active = IsActive(*name)) return found(*active ? "true" : "false");
        return absent("no object named " + Quoted(*name) +
                      (scene ? " in scene " + Quoted(scene->name()) : std::string()));
    }
    if (auto rest = suffix("prefs.")) {
        const engine::PrefStore* store = nullptr;
        std::string_view key;
        if (rest->starts_with("plain.")) {
            store = &m_host.prefs().Plain();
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
        return found("null");
    }
    if (path.empty()) return bad("empty field name");
    if (auto value = engine::Watch::Value(path)) return found(*value);
    std::string known;
    for (const engine::WatchField& field : engine::Watch::All())
        known += (known.empty() ? "" : ", ") + field.name;
    return absent("no run-state field named " + Quoted(path) +
                  (known.empty() ? " (none registered)" : " (registered: " + known + ")"));
}

}  // namespace app
