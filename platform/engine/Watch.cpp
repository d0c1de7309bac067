/*
 * Keeps one process-wide list of named readers and runs a reader only when its value is asked for.
 * Add replaces a reader of the same name, so a lookup can stop at its first match.
 */
#include "platform/engine/Watch.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

// The function-local static is built on the first call, so Add also works from the initialiser of
// a static object in another source file.
std::vector<WatchField>& Fields() {
    static std::vector<WatchField> fields;
    return fields;
}

}  // namespace

void Watch::Add(std::string name, std::function<std::string()> jsonValue) {
    auto& fields = Fields();
    for (WatchField& field : fields) {
        if (field.name == name) {
            field.jsonValue = std::move(jsonValue);
            return;
        }
    }
    fields.push_back({std::move(name), std::move(jsonValue)});
}

void Watch::Remove(std::string_view name) {
    auto& fields = Fields();
    std::erase_if(fields, [name](const WatchField& field) { return field.name == name; });
}

// This is the live list: a later Add or Remove can invalidate iterators and references into it.
const std::vector<WatchField>& Watch::All() {
    return Fields();
}

std::optional<std::string> Watch::Value(std::string_view name) {
    // A field with an empty reader gives the JSON text null, unlike an unknown name, which gives
    // nullopt.
    for (const WatchField& field : Fields())
        if (field.name == name) return field.jsonValue ? field.jsonValue() : std::string("null");
    return std::nullopt;
}

std::string Watch::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    // The value is at most 0x7f here, so the six characters and the terminator
                    // fit.
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escaped;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
    return out;
}

}  // namespace engine
