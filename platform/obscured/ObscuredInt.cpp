/*
 * Writes through the masked word; the postfix operators are built from one whole read and one
 * whole write.
 */
#include "platform/obscured/ObscuredInt.h"

namespace engine {

ObscuredInt& ObscuredInt::operator=(int value) {
    m_word.Store(value);
    return *this;
}

int ObscuredInt::operator++(int) {
    const int old = *this;
    *this = old + 1;
    return old;
}

int ObscuredInt::operator--(int) {
    const int old = *this;
    *this = old - 1;
    return old;
}

}  // namespace engine
