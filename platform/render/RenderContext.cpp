#include "platform/render/RenderContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
int g_holders = 0;
bool g_ttfUp = false;
bool g_imgUp = false;
std::string g_error;
}  // namespace

RenderContext::RenderContext() {
    if (g_holders++ == 0) {
        g_error.clear();
        g_ttfUp = TTF_Init() == 0;
        if (!g_ttfUp) g_error = std::string("TTF_Init failed: ") + TTF_GetError();
        // PNG writing works without this too; loading (tests read pictures back) needs it.
        g_imgUp = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    }
    m_error = g_error;
}

RenderContext::~RenderContext() {
    if (--g_holders > 0) return;
    if (g_imgUp) IMG_Quit();
    if (g_ttfUp) TTF_Quit();
    g_imgUp = g_ttfUp = false;
}

}  // namespace engine
