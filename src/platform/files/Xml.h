#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

class Files;

/// One element of an XML document, with everything inside it.
struct XmlElement {
    std::string name;
    std::string value;                              ///< Its own text, with references and entities decoded.
    std::map<std::string, std::string> properties;  ///< Its attributes.
    std::vector<XmlElement> child;                  ///< Its child elements, in order.
};

/// The root element; nothing when the text is not well-formed or is nested absurdly deep.
std::optional<XmlElement> parseXml(std::string_view text);

/// The root element of a resource. A missing or damaged file logs one warning line and gives an empty element.
XmlElement loadXml(const Files& files, std::string_view name);

}  // namespace romp
