/*
 * Creates the state that the copies of a Life share, and deletes it when the last reference is
 * released.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

namespace engine::detail {

Life Life::Begin() {
    Life life;
    life.m_state = new State;
    return life;
}

void Life::Release() {
    if (--m_state->references == 0) delete m_state;
}

void ThrowEmptyHandle() {
    throw std::logic_error("an empty handle was used: its object is destroyed or was never set");
}

}  // namespace engine::detail
