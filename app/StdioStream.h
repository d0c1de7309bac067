#pragma once
// An output stream writing through a C stdio stream (stdout, stderr). Only the windowless run
// writes through iostreams; including <iostream> would make every start, the window's too,
// construct and imbue the eight standard streams, which maps about 0.45 MiB more of libstdc++
// into the process.

#include <cstdio>
#include <ostream>
#include <streambuf>

namespace app {

class StdioStream : public std::ostream {
  public:
    explicit StdioStream(std::FILE* file) : std::ostream(nullptr), m_buffer(file) {
        rdbuf(&m_buffer);
    }

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(std::FILE* file) : m_file(file) {}

      protected:
        int_type overflow(int_type c) override {
            if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
            return std::fputc(traits_type::to_char_type(c), m_file) == EOF ? traits_type::eof() : c;
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            return static_cast<std::streamsize>(
                std::fwrite(s, 1, static_cast<std::size_t>(n), m_file));
        }
        int sync() override { return std::fflush(m_file) == 0 ? 0 : -1; }

      private:
        std::FILE* m_file;
    };
    Buffer m_buffer;
};

}  // namespace app
