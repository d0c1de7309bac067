/*
 * Draws a cleared frame into an in-memory surface through SDL's software renderer, and reads the
 * calling thread's CPU clock.
 */
#include "bench/BareFrame.h"

#include <ctime>

#include "platform/render/OffscreenTarget.h"

namespace bench {

BareFrame::BareFrame() {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, engine::OffscreenTarget::kDefaultWidth,
                                               engine::OffscreenTarget::kDefaultHeight, 32,
                                               SDL_PIXELFORMAT_RGB888);
    // If either creation fails the renderer stays null, so ok() covers both.
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

BareFrame::~BareFrame() {
    // The renderer draws into the surface, so it goes first.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void BareFrame::Draw() {
    SDL_SetRenderDrawColor(m_renderer, 0x16, 0x1A, 0x33, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
}

double ThreadCpuSec() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // 2 s and 500,000,000 ns give 2.5; time asleep is not counted.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
