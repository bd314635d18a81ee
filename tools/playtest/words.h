/*
 * Cuts a line into words and turns them into numbers or choices, with std::runtime_error for what
 * does not fit.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vw {

/// Throws `std::runtime_error` unless the whole word is a finite number.
template <typename Number>
Number parseNumber(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character it cannot use, so 12x gives 12 with end short of the
    // word's; inf and nan parse as floating point and fail on isfinite.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::runtime_error("bad number '" + std::string(word) + "'");
    }
    return number;
}

/// Throws `std::runtime_error`, listing the choices, if the word is none of them.
template <typename Value>
Value parseChoice(std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        names += ' ' + std::string(name);
    }
    throw std::runtime_error("'" + std::string(word) + "' is not one of:" + names);
}

/// The words of a line, taken one by one.
class Words {
public:
    // Keeps only a view, as do the words it hands out, so the line's text must outlive them.
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }

    std::string_view next() {
        if (empty()) throw std::runtime_error("an argument is missing");
        const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(word.size());
        skipBlanks();
        return word;
    }

    int count() {
        const int number = parseNumber<int>(next());
        if (number < 0) throw std::runtime_error("a count cannot be negative");
        return number;
    }

private:
    // The carriage return keeps a CR LF line ending out of the last word.
    static constexpr std::string_view blanks = " \t\r";

    // When only blanks remain the search gives npos, and min cuts that to the size, which empties
    // rest_.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

    std::string_view rest_;
};

} // namespace vw
