#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace Engine {

// One element of an XmlDocument, valid while its document lives; an empty node is false and
// answers empty texts and empty nodes.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }
    std::string Name() const;
    // The element's text; empty when it has none.
    std::string Text() const;
    void SetText(std::string_view text);
    // A new last child element.
    XmlNode AppendChild(std::string_view name);
    // The first child element of that name; empty when there is none.
    XmlNode Child(std::string_view name) const;
    // Every child element of that name, in order.
    std::vector<XmlNode> Children(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string_view value);
    // Whether the attribute reads as true ("true", "1", "yes", any case); false when absent.
    bool AttributeIsTrue(std::string_view name) const;

private:
    friend class XmlDocument;
    explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}

    pugi::xml_node_struct* node_ = nullptr;
};

// An XML document in memory, on pugixml (which only engine/xml includes). Texts are UTF-8; line
// ends and white-space-only texts are kept as they are.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Starts an empty document: the declaration <?xml version="1.0" encoding="utf-8"?> and the root
    // element, which it answers.
    XmlNode CreateRoot(std::string_view name);
    // The root element; empty in an empty document.
    XmlNode Root() const;
    // The document without indentation or line breaks, with its declaration.
    std::string ToString() const;

    // Replaces the document by the one in the text (or file, whose encoding is detected); false,
    // with the parser's description in `error`, when it is not well-formed XML.
    bool Parse(std::string_view text, std::string& error);
    bool Load(const std::filesystem::path& path, std::string& error);

private:
    std::unique_ptr<pugi::xml_document> document_;
};

} // namespace Engine
