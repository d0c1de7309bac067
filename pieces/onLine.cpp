/*
 * Keeps a flag rather than a count: the latest enter or exit of a "box" collider decides it.
 */
#include "pieces/onLine.h"

#include "platform/physics/Collider2D.h"

void onLine::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("box")) onBox = true;
}

void onLine::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("box")) onBox = false;
}
