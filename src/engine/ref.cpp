/*
 * Gives each object a slot and a generation, so that a `Ref` can tell a dead object by numbers
 * alone, without touching its memory. A freed slot is used again with its next generation.
 */
#include "engine/ref.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {
namespace {

std::vector<std::uint32_t> gFreeSlots;

}  // namespace

std::vector<std::uint32_t> detail::gGenerations;

void detail::ThrowDeadRef(const char* where) {
    // The compiler spells the handle's type at the end of the function's name.
    const std::string_view function = where;
    const std::string_view type = function.substr(std::min(function.rfind('['), function.size()));
    throw DeadRefError("use of a dead or empty handle " + std::string(type));
}

Object::Object() {
    if (gFreeSlots.empty()) {
        m_slot = static_cast<std::uint32_t>(detail::gGenerations.size());
        detail::gGenerations.push_back(1);
    } else {
        m_slot = gFreeSlots.back();
        gFreeSlots.pop_back();
    }
    m_generation = detail::gGenerations[m_slot];
}

Object::~Object() {
    Retire();
    gFreeSlots.push_back(m_slot);
}

void Object::Retire() {
    // Computed from the object's own generation, not counted up in place, so retiring early and
    // again in the destructor gives the same number.
    detail::gGenerations[m_slot] = m_generation + 1;
}

}  // namespace engine
