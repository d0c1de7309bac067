/*
 * Counts live holders in file-wide state: the first starts SDL2_ttf, the last stops it, and those
 * between copy the first one's outcome, including a failure.
 */
#include "platform/render/RenderContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
int g_holders = 0;
bool g_ttfUp = false;
std::string g_error;
}  // namespace

RenderContext::RenderContext() {
    if (g_holders++ == 0) {
        g_error.clear();
        g_ttfUp = TTF_Init() == 0;
        if (!g_ttfUp) g_error = std::string("TTF_Init failed: ") + TTF_GetError();
    }
    m_error = g_error;
}

RenderContext::~RenderContext() {
    if (--g_holders > 0) return;
    if (g_ttfUp) TTF_Quit();
    g_ttfUp = false;
}

}  // namespace engine
