#pragma once
// A shared library opened at run time by its file name (the versioned soname), for the
// libraries the game needs only now and then: opening them when first needed keeps their own
// dependencies off the start. Its functions are bound by name into pointers typed from the
// library's own header: `decltype(&Mix_OpenAudio)`.

#include <string>

namespace engine {

class SharedLibrary {
  public:
    /// Opens the library; a failure is kept in error(), never thrown. The library stays loaded
    /// until the process ends, also after this object goes: such libraries (and the codec
    /// libraries behind them) keep process-wide state that unloading would leak or cut off.
    explicit SharedLibrary(std::string fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Opened, and every Bind so far found its function.
    bool ok() const { return m_error.empty(); }
    /// Why it cannot be used, naming the library (and the first missing function).
    const std::string& error() const { return m_error; }
    const std::string& fileName() const { return m_fileName; }

    /// Points `function` at the library's function called `name`; nullptr when the library is
    /// not open or lacks it (the first such failure goes into error()).
    template <typename Function>
    void Bind(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Find(name));
    }

  private:
    void* Find(const char* name);

    std::string m_fileName;
    void* m_handle = nullptr;
    std::string m_error;
};

}  // namespace engine
