#pragma once
// Checked 16-bit arithmetic and bounds-checked arrays. Every computed index and every
// addition, multiplication and counter step of the assessment goes through these, so a
// broken invariant stops the computation with a RuntimeError instead of corrupting data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace corvantis {

using Int16 = std::int16_t;

// Base of the two runtime errors; code() is the error number shown to the user.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int code, const char *what) : std::runtime_error(what), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// An index outside an array's bounds (error 9).
class IndexOutOfBounds : public RuntimeError
{
public:
    IndexOutOfBounds() : RuntimeError(9, "index out of bounds") {}
};

// A 16-bit addition, multiplication or counter step that does not fit (error 6).
class Overflow : public RuntimeError
{
public:
    Overflow() : RuntimeError(6, "overflow") {}
};

// a + b; throws Overflow when the result leaves -32768..32767.
Int16 CheckedAdd(Int16 a, Int16 b);
// a - b; throws Overflow when the result leaves -32768..32767.
Int16 CheckedSub(Int16 a, Int16 b);
// a * b; throws Overflow when the result leaves -32768..32767.
Int16 CheckedMul(Int16 a, Int16 b);

// A fixed array indexed by Int16; every access checks 0 <= index < N and throws
// IndexOutOfBounds otherwise. Value-initialised (all zero) on construction.
template <typename T, std::size_t N> class CheckedArray
{
public:
    static constexpr Int16 size() { return static_cast<Int16>(N); }

    T &operator[](Int16 index) { return items_[checked(index)]; }
    const T &operator[](Int16 index) const { return items_[checked(index)]; }

    bool operator==(const CheckedArray &other) const { return items_ == other.items_; }
    bool operator!=(const CheckedArray &other) const { return items_ != other.items_; }

    typename std::array<T, N>::const_iterator begin() const { return items_.begin(); }
    typename std::array<T, N>::const_iterator end() const { return items_.end(); }

private:
    static std::size_t checked(Int16 index)
    {
        if (index < 0 || index >= size())
            throw IndexOutOfBounds();
        return static_cast<std::size_t>(index);
    }

    std::array<T, N> items_{};
};

} // namespace corvantis
