/*
 * Turns chosen elements of parsed sources into SVG text that needs nothing from outside. Elements
 * are copied out depth first, and each definition that an href or a url() names is queued on the
 * way; finishing writes the queue into one closing defs section. Ids are looked up through a chain
 * of scopes, from the nearest outwards. Elements are held by pointer throughout, so they must
 * neither move nor die while a scope or a writer refers to them.
 */
#include "bake/definitions.h"

#include <set>

namespace vw::bake {
namespace {

/// Writes elements as plain SVG and notes what they refer to.
class SvgWriter {
public:
    SvgWriter(const Definitions& definitions, Cel cel) : definitions_(definitions), cel_(cel) {}

    void write(const Element& element) {
        // The recursion marks children too, so a definition that was already written as part of
        // the content is not repeated by `finish`.
        written_.insert(&element);
        // An element without a name is a run of text. Style sheets can hold url() references, so
        // text is searched as well.
        if (element.name.empty()) {
            noteUrls(element.text, element);
            svg_ += escapeXml(element.text);
            return;
        }
        if (element.name == "feDropShadow")
            throw SourceError(element, "librsvg draws nothing for <feDropShadow>: use a blur and an offset");
        open(element.name, element, {});
        for (const Element& child : element.children) write(child);
        close(element.name);
    }

    // Passes on the ancestor's attributes but not its children, and does not mark it as written: a
    // reference to it still gets the whole element.
    void openGroupLike(const Element& ancestor) {
        open("g", ancestor, {"viewBox", "width", "height", "name", "at"});
    }

    void close(const std::string& tag) { svg_ += "</" + tag + '>'; }

    std::string finish() {
        svg_ += "<defs>";
        // Style sheets go in without being referred to, and whatever their rules point at follows
        // them into the queue.
        for (const Element* style : definitions_.styles()) wanted_.push_back(style);
        // Writing a definition may add to the list.
        for (std::size_t i = 0; i < wanted_.size(); ++i) {
            // This check also ends circles: if a refers to b and b to a, each is written once.
            if (!written_.contains(wanted_[i])) write(*wanted_[i]);
        }
        return svg_ + "</defs>";
    }

private:
    void open(const std::string& tag, const Element& element, const std::set<std::string>& leftOut) {
        svg_ += '<' + tag;
        for (const auto& [name, pattern] : element.attributes) {
            if (isClipName(name) || leftOut.contains(name)) continue;
            // The name comes from the element's own attributes, so there is a value to
            // dereference. Cels are expanded before references are noted, so an id may depend on
            // the cel.
            const std::string value =
                *attribute(element, name, [&](auto text) { return expandCel(text, cel_); });
            if (name == "href") noteHref(value, element);
            noteUrls(value, element);
            svg_ += ' ' + name + "=\"" + escapeXml(value) + '"';
        }
        svg_ += '>';
    }

    void noteHref(const std::string& address, const Element& user) {
        if (!address.starts_with('#')) throw SourceError(user, "href must be an #id, not \"" + address + '"');
        wanted_.push_back(&definitions_.resolve(address.substr(1), user));
    }

    void noteUrls(std::string_view text, const Element& user) {
        for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            // Cuts at quotes and the closing bracket and takes the first piece: url('#glow') gives
            // #glow. If nothing is left, the empty address makes noteHref throw.
            const auto words = split(text.substr(at + 4), "'\")");
            noteHref(words.empty() ? "" : std::string{words.front()}, user);
        }
    }

    const Definitions& definitions_;
    Cel cel_;
    std::string svg_;
    std::vector<const Element*> wanted_;
    std::set<const Element*> written_;
};

} // namespace

void Definitions::add(const Element& element) {
    if (element.name == "style") styles_.push_back(&element);
    // Duplicates are kept here and become an error only once something asks for the id.
    if (const std::string* id = element.find("id")) ids_.emplace(*id, &element);
    for (const Element& child : element.children) add(child);
}

const Element& Definitions::resolve(const std::string& id, const Element& user) const {
    // A match in this scope hides the outer ones, so an inner file may reuse an outer id.
    const auto [first, end] = ids_.equal_range(id);
    if (first == end) {
        if (!outer_) throw SourceError(user, '#' + id + " is not defined");
        return outer_->resolve(id, user);
    }
    if (const auto second = std::next(first); second != end)
        throw SourceError(user, '#' + id + " is defined twice: " + first->second->place() + " and " +
                                    second->second->place());
    return *first->second;
}

std::vector<const Element*> Definitions::styles() const {
    auto all = outer_ ? outer_->styles() : std::vector<const Element*>{};
    all.insert(all.end(), styles_.begin(), styles_.end());
    return all;
}

std::string standalone(const std::vector<const Element*>& ancestors,
                       const std::vector<const Element*>& elements, const Definitions& definitions, Cel cel) {
    SvgWriter writer{definitions, cel};
    for (const Element* ancestor : ancestors) writer.openGroupLike(*ancestor);
    for (const Element* element : elements) writer.write(*element);
    for (std::size_t i = 0; i < ancestors.size(); ++i) writer.close("g");
    // The definitions come after the groups are closed, so they do not inherit the ancestors'
    // attributes.
    return writer.finish();
}

} // namespace vw::bake
