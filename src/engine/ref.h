#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

/// Thrown by using a `Ref` that is empty or whose object is gone. The engine catches it where it called into the game.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

/// The current generation of each slot. Generations start at 1, so the empty `Ref` never matches.
extern std::vector<std::uint32_t> gGenerations;

[[noreturn]] void ThrowDeadRef(const char* where);

}  // namespace detail

/// Something that `Ref`s can point to: a node or a component.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    Object();

    /// Turns every `Ref` to this object false, ahead of its memory being freed.
    void Retire();

private:
    template <class T>
    friend class Ref;

    std::uint32_t m_slot;
    std::uint32_t m_generation;
};

/// A handle to a node or component that turns false once the object is gone.
///
/// A `Ref` owns nothing and is cheap to copy. It can be stored and passed with `T` only declared. Two `Ref`s are equal
/// when they were made from the same object, also after that object has gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (const Object* base = object) {
            m_slot = base->m_slot;
            m_generation = base->m_generation;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_object(other.OrNull()), m_slot(other.m_slot), m_generation(other.m_generation) {}

    explicit operator bool() const { return m_object && detail::gGenerations[m_slot] == m_generation; }

    T* operator->() const {
        if (!*this) {
            detail::ThrowDeadRef(__PRETTY_FUNCTION__);
        }
        return m_object;
    }
    T& operator*() const { return *operator->(); }

    /// For use within one call only.
    T* OrNull() const { return *this ? m_object : nullptr; }

    /// The same object as a `U`, or none when it isn't one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(OrNull());
    }

    /// True when it once pointed to something, which is now gone.
    bool IsExpired() const { return m_generation != 0 && !*this; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.m_slot == b.m_slot && a.m_generation == b.m_generation;
    }

private:
    template <class U>
    friend class Ref;

    T* m_object = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace engine
