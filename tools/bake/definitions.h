#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/values.h"
#include "bake/xml.h"

namespace vw::bake {

/// The ids and style sheets of a few files. The files and the outer scope must outlive it.
class Definitions {
public:
    explicit Definitions(const Definitions* outer = nullptr) : outer_(outer) {}

    void add(const Element& element);

    /// The nearest element with this id. Throws at `user` if there is none, or if two are equally near.
    const Element& resolve(const std::string& id, const Element& user) const;

    /// Farthest first, so that nearer rules win.
    std::vector<const Element*> styles() const;

private:
    const Definitions* outer_;
    std::multimap<std::string, const Element*> ids_;
    std::vector<const Element*> styles_;
};

/// SVG content that stands alone: `elements` as they are on one cel, with the style sheets and only those
/// definitions that they reach. They inherit the presentation attributes of `ancestors`, outermost first.
std::string standalone(const std::vector<const Element*>& ancestors,
                       const std::vector<const Element*>& elements, const Definitions& definitions, Cel cel);

} // namespace vw::bake
