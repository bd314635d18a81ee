/*
 * Parses the text of attributes into numbers, points, colours and frame flags, and expands the cel
 * patterns in braces. Nearly all of it rests on split, trim and parseNumber, so blanks around a
 * value do not matter. Bad text goes through reject or throws a ValueError directly; the attribute
 * template adds the element and the attribute's name. split returns views into its argument, which
 * must outlive them.
 */
#include "bake/values.h"

#include <array>
#include <charconv>

namespace vw::bake {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr int largestCount = 10000;

[[noreturn]] void reject(std::string_view text, const std::string& expected) {
    throw ValueError('"' + std::string{text} + "\" is not " + expected);
}

std::string_view trim(std::string_view text) {
    // For blank text the min removes all of it, and then npos + 1 wraps to 0, so the result is
    // empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <std::size_t count>
std::array<double, count> parseNumbers(std::string_view text) {
    const auto words = split(text, " ,");
    // Must come before the transform, which would write past the array if there were more words
    // than `count`.
    if (words.size() != count) reject(text, std::to_string(count) + " numbers");
    std::array<double, count> numbers{};
    std::ranges::transform(words, numbers.begin(), parseNumber);
    return numbers;
}

std::string celValue(std::string_view pattern, Cel cel) {
    if (pattern.find('|') != pattern.npos) {
        // For three cels, a|b|c gives the cel with index 1 the value b. A layer baked once takes
        // the first value, however many there are. Empty pieces are dropped, so a||c counts as two
        // values.
        const auto values = split(pattern, "|");
        if (values.empty() || (cel.count > 1 && std::ssize(values) != cel.count))
            reject(pattern, "a value for each of " + std::to_string(cel.count) + " cels");
        return std::string{values[cel.index]};
    }
    const auto dots = pattern.find("..");
    if (dots == pattern.npos) reject(pattern, "a..b or a|b|c");
    // The cels include both ends: 0..90 over four cels gives 0, 30, 60 and 90. A single cel takes
    // the start, which also avoids dividing by zero.
    const double progress = cel.count > 1 ? cel.index / (cel.count - 1.0) : 0;
    return formatNumber(
        std::lerp(parseNumber(pattern.substr(0, dots)), parseNumber(pattern.substr(dots + 2)), progress));
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The check of `end` refuses trailing text such as 12px. from_chars also reads inf and nan,
    // hence isfinite.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) reject(text, "a number");
    return number;
}

double parsePositive(std::string_view text) {
    const double number = parseNumber(text);
    if (number <= 0) reject(text, "above 0");
    return number;
}

int parseCount(std::string_view text) {
    const double number = parseNumber(text);
    // The text is read as a double, so 3.0 and 1e2 are counts too. The range is checked before the
    // cast, so the value fits an int.
    if (number < 1 || number > largestCount || number != std::floor(number))
        reject(text, "a whole number from 1 to " + std::to_string(largestCount));
    return static_cast<int>(number);
}

Point parsePoint(std::string_view text) {
    const auto [x, y] = parseNumbers<2>(text);
    return {x, y};
}

Rect parseBox(std::string_view text) {
    const auto [x, y, width, height] = parseNumbers<4>(text);
    if (width < 0 || height < 0) reject(text, "x, y, width and height");
    return {x, y, width, height};
}

std::uint32_t parseColor(std::string_view text) {
    std::string digits;
    if (text.starts_with('#')) {
        // The short form has four characters with its #, and each digit is doubled: #f80 becomes
        // ff8800. Without a # the digits stay empty and are rejected below.
        for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    }
    // After this check stoul can neither throw nor meet a sign, a blank or a prefix.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
        reject(text, "#rgb or #rrggbb");
    return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
}

int parseFrame(std::string_view text, int frameCount) {
    const int frame = parseCount(text);
    if (frame > frameCount)
        throw ValueError("frame " + std::to_string(frame) + " is past the last, " +
                         std::to_string(frameCount));
    // parseCount refuses 0, so the index lies between 0 and frameCount - 1.
    return frame - 1;
}

std::vector<bool> parseFrames(std::string_view text, int frameCount) {
    std::vector<bool> frames(frameCount);
    const auto ranges = split(text, ", ");
    if (ranges.empty()) reject(text, "a list of frames");
    for (const std::string_view range : ranges) {
        const auto dash = range.find('-');
        // In a clip of 20 frames, 2-15 sets the flags 1 to 14. Blanks separate ranges, so a dash
        // with blanks around it is rejected as a range without numbers. Ranges may overlap.
        const int first = parseFrame(range.substr(0, dash), frameCount);
        const int last = dash == range.npos ? first : parseFrame(range.substr(dash + 1), frameCount);
        if (last < first) reject(range, "a rising range");
        std::fill(frames.begin() + first, frames.begin() + last + 1, true);
    }
    return frames;
}

std::string formatNumber(double number) {
    std::array<char, 32> text{};
    // Nine significant digits, whatever the locale. The longest such text fits well within the 32
    // characters.
    return {text.data(), std::to_chars(text.begin(), text.end(), number, std::chars_format::general, 9).ptr};
}

std::string expandCel(std::string_view text, Cel cel) {
    std::string expanded;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) reject(text.substr(open), "closed with }");
        expanded.append(text.substr(0, open)).append(celValue(text.substr(open + 1, close - open - 1), cel));
        // Only the text after the brace is searched next, so a value that was put in is not
        // expanded again.
        text.remove_prefix(close + 1);
    }
    return expanded.append(text);
}

bool isSet(const Element& element, const std::string& name, std::string_view word) {
    return attribute(element, name, oneOf<bool>({{word, true}})).has_value();
}

} // namespace vw::bake
