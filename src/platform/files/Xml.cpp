/*
 * Parses with pugixml, then copies its tree recursively into plain XmlElement values, so nothing
 * refers to the library's document afterwards. loadXml adds the file reading and the warning.
 */
#include "platform/files/Xml.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace romp {
namespace {

constexpr int kMaxDepth = 64;

bool convert(pugi::xml_node node, XmlElement& element, int depth) {
    // The root has depth 1, so 64 levels pass and a 65th rejects the whole document.
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Of attributes with the same name, the first stays.
        element.properties.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node inner : node.children()) {
        if (inner.type() != pugi::node_element) {
            // Text around child elements is joined: x, a child, then y gives "xy".
            element.value += inner.value();
        } else if (!convert(inner, element.child.emplace_back(), depth + 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    XmlElement root;
    if (!document.load_buffer(text.data(), text.size()) || !convert(document.document_element(), root, 1)) return {};
    return root;
}

XmlElement loadXml(const Files& files, std::string_view name) {
    const auto text = files.read(name);
    if (auto root = text ? parseXml(*text) : std::nullopt) return std::move(*root);
    files.log().report("WARNING: cannot read the XML file " + std::string(name));
    return {};
}

}  // namespace romp
