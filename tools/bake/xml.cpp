/*
 * Turns an SVG file into a tree of Element values, and escapes text for XML. readSvg reads the
 * file, has libxml parse it while keepFirstError notes the first error, and then lets convert copy
 * the parsed nodes, child by child, into elements. The result owns its strings, so it outlives the
 * libxml document that is freed on return. A file that cannot be read, does not parse or has the
 * wrong root ends in a SourceError.
 */
#include "bake/xml.h"

#include <libxml/parser.h>

#include "bake/files.h"

namespace vw::bake {
namespace {

std::string toString(const xmlChar* text) {
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// SVG names lose their prefix, and so does xlink:href.
std::string qualifiedName(const xmlNs* space, const xmlChar* name) {
    const std::string address = space ? toString(space->href) : "";
    if (address == "urn:voidwake:clip") return "clip:" + toString(name);
    if (address == toString(XML_XML_NAMESPACE)) return "xml:" + toString(name);
    return toString(name);
}

// The whole tree shares one copy of the path through the pointer, so an element can still name its
// place after it is copied out of the tree.
Element convert(const xmlNode& node, const std::shared_ptr<const std::string>& file) {
    Element element;
    element.file = file;
    element.line = xmlGetLineNo(&node);
    if (node.type != XML_ELEMENT_NODE) {
        element.text = toString(node.content);
        return element;
    }
    element.name = qualifiedName(node.ns, node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // An attribute without a value node is stored as an empty string, so find still tells it
        // from one that is absent.
        element.attributes[qualifiedName(attribute->ns, attribute->name)] =
            attribute->children ? toString(attribute->children->content) : "";
    }
    // Elsewhere text is only layout, and an edit to it should bake nothing again.
    const bool holdsText = element.name == "text" || element.name == "tspan" || element.name == "style";
    for (const xmlNode* child = node.children; child; child = child->next) {
        // CDATA counts as text; comments and processing instructions match neither test below and
        // are dropped.
        const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
        if (child->type == XML_ELEMENT_NODE || (isText && holdsText))
            element.children.push_back(convert(*child, file));
    }
    return element;
}

// An empty reason means that no error has come yet.
struct Complaint {
    int line = 0;
    std::string reason;
};

/// Later errors mostly follow from the first.
void keepFirstError(void* parser, xmlError* error) {
    // libxml passes the parser's context here, and its _private field carries the Complaint that
    // readSvg put there.
    auto& first = *static_cast<Complaint*>(static_cast<xmlParserCtxt*>(parser)->_private);
    // Warnings pass, but errors that libxml can recover from count too.
    if (error->level < XML_ERR_ERROR || !first.reason.empty()) return;
    const std::string message = error->message;
    first = {error->line, message.substr(0, message.find('\n'))};
}

} // namespace

const std::string* Element::find(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

Element readSvg(const std::filesystem::path& file) {
    // A static is initialised once even if several threads arrive together, and libxml should be
    // set up before threads parse with it.
    [[maybe_unused]] static const bool readyForThreads = (xmlInitParser(), true);
    const std::optional<std::string> text = readFile(file);
    if (!text) throw SourceError(file.string(), "cannot be read");

    Complaint complaint;
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser{xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt};
    // Both fields must be set before the read below, since the handler runs during it.
    parser->_private = &complaint;
    parser->sax->serror = keepFirstError;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{
        xmlCtxtReadMemory(parser.get(), text->data(), static_cast<int>(text->size()), nullptr, nullptr,
                          XML_PARSE_NONET),
        xmlFreeDoc};
    // This comes before the test of the document because libxml may return one in spite of an
    // error, and because the complaint knows its line.
    if (!complaint.reason.empty())
        throw SourceError(file.string() + ':' + std::to_string(complaint.line), complaint.reason);
    if (!document) throw SourceError(file.string(), "is not XML");

    Element root =
        convert(*xmlDocGetRootElement(document.get()), std::make_shared<const std::string>(file.string()));
    if (root.name != "svg") throw SourceError(root, "the root must be <svg>");
    return root;
}

// Each character is looked at once, so the ampersand of a replacement is not escaped again. An
// apostrophe stays as it is, so in an attribute the result needs double quotes around it.
std::string escapeXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace vw::bake
