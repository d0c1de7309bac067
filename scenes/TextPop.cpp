/*
 * Compares a hash of the text with the one from the last look; the first look after each enabling
 * only records it and plays nothing.
 */
#include "scenes/TextPop.h"

#include <functional>
#include <string_view>

#include "platform/engine/Animation.h"
#include "platform/ui/Text.h"

void TextPop::OnEnable() {
    m_primed = false;
}

void TextPop::LateUpdate() {
    const auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const std::size_t seen = std::hash<std::string_view>{}(text->text());
    if (m_primed && seen != m_seen)
        if (auto* animation = GetComponent<engine::Animation>()) animation->Play();
    m_seen = seen;
    m_primed = true;
}
