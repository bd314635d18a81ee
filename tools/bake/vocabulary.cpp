/*
 * Checks an SVG tree for names of ours that are misspelt or misplaced, and throws at the first.
 * checkClassContent handles the elements directly under the root or a clip:child and picks the
 * attributes allowed for each kind; below those, checkPlainContent refuses our names at any depth.
 * The word lists are plain strings split at blanks, so allowing a new attribute means adding it to
 * the right list.
 */
#include "bake/vocabulary.h"

#include <algorithm>

#include "bake/values.h"

namespace vw::bake {
namespace {

constexpr std::string_view drawables = "g use path rect circle ellipse line polyline polygon text svg switch";
// The blank at the end of the first piece matters: the literals are joined, and filter and
// clipPath would become one word.
constexpr std::string_view undrawn =
    "defs style title desc metadata linearGradient radialGradient pattern filter "
    "clipPath mask marker symbol";

constexpr std::string_view classWords =
    "clip:resolution clip:bleed clip:frames clip:labels clip:hit clip:bounds";
constexpr std::string_view placingWords = "clip:on clip:label clip:keys clip:ease clip:pivot";
constexpr std::string_view paintWords =
    "clip:loop clip:once clip:cels clip:mirror clip:blend clip:resolution clip:role";

bool listed(std::string_view words, std::string_view word) {
    // Whole words are compared, so a name that is just part of a listed one, such as poly, does
    // not pass.
    return std::ranges::count(split(words, " "), word) > 0;
}

/// SVG's own attributes pass, unless the element is a leaf of ours.
void checkAttributes(const Element& element, std::initializer_list<std::string_view> allowed,
                     const std::string& role) {
    // On these leaves a plain attribute must be listed as well, so a mistyped colour on a
    // clip:text is caught. A clip:child is not among them, and its plain attributes pass.
    const bool ours = element.name == "clip:text" || element.name == "clip:bounds" || isLoan(element);
    for (const auto& entry : element.attributes) {
        const std::string& name = entry.first;
        if (!ours && !isClipName(name)) continue;
        if (std::ranges::none_of(allowed, [&](auto words) { return listed(words, name); }))
            throw SourceError(element, name + " is not an attribute of " + role);
    }
}

void checkPlainContent(const Element& parent) {
    for (const Element& element : parent.children) {
        if (isClipName(element.name))
            throw SourceError(element,
                              '<' + element.name + "> must stand directly under the root or a <clip:child>");
        // With nothing allowed, any clip attribute is refused, while those of SVG pass.
        checkAttributes(element, {}, "a nested element: only those directly under the root are layers");
        checkPlainContent(element);
    }
}

void checkClassContent(const Element& parent) {
    for (const Element& element : parent.children) {
        const std::string tag = '<' + element.name + '>';
        if (element.name == "clip:child") {
            checkAttributes(element, {classWords, placingWords}, tag);
            checkClassContent(element);
            // A child holds layers of its own, which checkPlainContent below would refuse for
            // their clip attributes.
            continue;
        }
        // The order of the branches counts: a loan inside a child has to be refused before the
        // branch that accepts loans.
        if (element.name == "clip:text")
            checkAttributes(element, {"name face size box align color", placingWords}, tag);
        else if (element.name == "clip:bounds")
            checkAttributes(element, {"frames box"}, tag);
        else if (isLoan(element) && parent.name == "clip:child")
            throw SourceError(element, tag + " must stand directly under the root");
        else if (isLoan(element))
            checkAttributes(element, {"of frame at scale alpha clip:on"}, tag);
        else if (isLayer(element))
            checkAttributes(element, {placingWords, paintWords}, "a layer");
        else if (listed(undrawn, element.name))
            checkAttributes(element, {}, tag);
        else
            throw SourceError(element, "unknown element " + tag);
        // Applies to leaves and definitions as well as layers, so a clip element inside a
        // clip:text or defs is refused too.
        checkPlainContent(element);
    }
}

} // namespace

bool isLayer(const Element& element) {
    return listed(drawables, element.name);
}

bool isLoan(const Element& element) {
    return element.name == "clip:picture";
}

void checkVocabulary(const Element& root) {
    // The three extra words are accepted on the root but not on a clip:child, which otherwise
    // shares the class words.
    checkAttributes(root, {classWords, "clip:sheet", "clip:loans", "clip:texels"}, "the root");
    checkClassContent(root);
}

} // namespace vw::bake
