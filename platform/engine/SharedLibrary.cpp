/*
 * Opens a library through SDL and looks up its functions by name, keeping the first failure as
 * text.
 */
#include "platform/engine/SharedLibrary.h"

#include <SDL.h>

#include <utility>

namespace engine {

// m_fileName is declared before m_handle, so it is already set when its c_str() is read here.
SharedLibrary::SharedLibrary(std::string fileName)
    : m_fileName(std::move(fileName)), m_handle(SDL_LoadObject(m_fileName.c_str())) {
    if (m_handle == nullptr) m_error = "cannot load " + m_fileName + ": " + SDL_GetError();
}

void* SharedLibrary::Find(const char* name) {
    if (m_handle == nullptr) return nullptr;
    void* found = SDL_LoadFunction(m_handle, name);
    if (found == nullptr && m_error.empty())
        m_error = m_fileName + " has no function " + name + ": " + SDL_GetError();
    return found;
}

}  // namespace engine
