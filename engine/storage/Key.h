#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class T>
concept Storable = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

// How a value is handed to the store. Texts go as views, which lets their keys be constants too.
template <Storable T>
using ValueView = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

// A key's name, held in place so that the member of a family can be named without allocating.
class KeyName {
public:
    // A name that is too long does not compile.
    consteval KeyName(const char* text) { append(text); }

    // This name with the index, in decimal, in place of its "%d".
    KeyName withIndex(int index) const;

    constexpr std::string_view view() const { return {text_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }

private:
    KeyName() = default;

    constexpr void append(std::string_view part) {
        if (part.size() > text_.size() - size_) std::abort();
        std::copy(part.begin(), part.end(), text_.begin() + size_);
        size_ += part.size();
    }

    std::array<char, 64> text_{};
    std::size_t size_ = 0;
};

// A saved value's name and type, and what it reads as until it is first written.
//
//     inline constexpr Key<int> goldCoconuts{"goldCoconutCount", 3};
template <Storable T>
struct Key {
    KeyName name;
    ValueView<T> fallback{};
};

// Keys that differ only by an index.
//
//     inline constexpr KeyFamily<int> bestScore{"leve%dHighestScore", 0};
//     store.get(bestScore(7));
template <Storable T>
struct KeyFamily {
    KeyName pattern;
    ValueView<T> fallback{};

    Key<T> operator()(int index) const { return {pattern.withIndex(index), fallback}; }
};

}  // namespace engine
