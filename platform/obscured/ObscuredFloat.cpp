/*
 * Assigns through the masked word, which draws a fresh key.
 */
#include "platform/obscured/ObscuredFloat.h"

namespace engine {

ObscuredFloat& ObscuredFloat::operator=(float value) {
    m_word.Store(value);
    return *this;
}

}  // namespace engine
