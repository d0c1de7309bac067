/*
 * Sets each lock from the mode before it: with openFrom 3, lock 5 shows at progress[4] = 2 and
 * goes at 3.
 */
#include "screens/ModeLocks.h"

namespace ModeLocks {

void Show(const Locks& lock, const Progress& progress, int openFrom) {
    for (int n = 2; n <= 10; ++n)
        if (lock[n]) lock[n]->SetActive(progress[n - 1] < openFrom);
}

}  // namespace ModeLocks
