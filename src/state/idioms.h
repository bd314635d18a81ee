#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vw {

inline constexpr Point screenCentre{screenWidth / 2, screenHeight / 2};

/// Counts one frame off. True only in the frame that reaches 0: the count then runs on below 0, which is how
/// a script waits for something else to set it again.
inline bool runsOut(int& frames) {
    return --frames == 0;
}

/// The same for a count that is unset while nothing runs, and again once it has run out.
inline bool runsOut(std::optional<int>& frames) {
    if (!frames || --*frames != 0) return false;
    frames.reset();
    return true;
}

/// The same for a clock that is off, and stands still, at 0 and below.
inline bool runsOutIfSet(int& frames) {
    return frames > 0 && runsOut(frames);
}

/// Counts one frame off, stopping at 0.
inline void countDown(int& frames) {
    if (frames > 0) --frames;
}

/// Cuts the fraction off, toward zero.
constexpr int whole(double value) {
    return static_cast<int>(value);
}

inline std::string wholeText(double value) {
    return std::to_string(static_cast<long long>(value));
}

template <typename Range, typename Value>
bool contains(const Range& items, const Value& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

template <typename T, typename... Options>
constexpr bool isOneOf(T value, Options... options) {
    return ((value == options) || ...);
}

/// Takes an object out of a list that owns it. False if it was not there.
template <typename T, typename Item>
bool takeOut(std::vector<std::shared_ptr<T>>& list, const Item& item) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.get() == &item; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Takes the first match out of a pool, or gives null.
template <typename T, typename Match>
std::shared_ptr<T> takeFirst(std::vector<std::shared_ptr<T>>& pool, Match matches) {
    const auto found = std::ranges::find_if(pool, [&](const auto& entry) { return matches(*entry); });
    if (found == pool.end()) return nullptr;
    std::shared_ptr<T> taken = std::move(*found);
    pool.erase(found);
    return taken;
}

enum class Fate { stays, leaves };

/// One pass over a live list. `step` may add entries, which are stepped in the same pass, and may even
/// replace the whole list, in which case the pass goes on at the position it had reached.
template <typename T, typename Step>
void stepEach(std::vector<std::shared_ptr<T>>& list, Step step) {
    for (std::size_t index = 0; index < list.size();) {
        const std::shared_ptr<T> held = list[index];
        if (step(held) == Fate::stays || !takeOut(list, *held)) ++index;
    }
}

/// Makes one visitor for `std::visit` out of several lambdas.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace vw
