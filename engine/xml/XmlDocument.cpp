/*
 * Wraps pugixml so that callers see only XmlNode and XmlDocument. An XmlNode is a bare pointer
 * into the document's tree, turned back into a pugixml handle for each call. CreateRoot, Parse and
 * Load discard the old tree, so nodes obtained earlier must not be used after them.
 */
#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>
#include <sstream>

namespace Engine {

namespace {

// Line ends stay as written and texts of white space only are kept.
constexpr unsigned ParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata;

// A null pointer becomes pugixml's null node, which answers empty values and ignores changes, so
// the methods need no null checks.
pugi::xml_node Node(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

} // namespace

std::string XmlNode::Name() const {
    return Node(node_).name();
}

std::string XmlNode::Text() const {
    // Reads the first text child only: an element holding "x", a child element and then "y"
    // answers "x".
    return Node(node_).text().get();
}

void XmlNode::SetText(std::string_view text) {
    // The temporary string supplies the terminating null that a string_view may lack; pugixml
    // copies the characters before it is gone. The first text child is overwritten, or one is
    // added when there is none.
    Node(node_).text() = std::string(text).c_str();
}

XmlNode XmlNode::AppendChild(std::string_view name) {
    return XmlNode(Node(node_).append_child(std::string(name).c_str()).internal_object());
}

XmlNode XmlNode::Child(std::string_view name) const {
    return XmlNode(Node(node_).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> children;
    // The range walks with the name, so the name outlives the loop.
    const std::string named(name);
    for (pugi::xml_node child : Node(node_).children(named.c_str())) {
        children.push_back(XmlNode(child.internal_object()));
    }
    return children;
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) {
    Node(node_).append_attribute(std::string(name).c_str()) = std::string(value).c_str();
}

bool XmlNode::AttributeIsTrue(std::string_view name) const {
    // pugixml looks at the first character alone: 1, t, T, y or Y reads as true.
    return Node(node_).attribute(std::string(name).c_str()).as_bool();
}

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
// Defaulted here and not in the header, because unique_ptr needs the complete pugi::xml_document
// to delete it.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlNode XmlDocument::CreateRoot(std::string_view name) {
    document_->reset();
    pugi::xml_node declaration = document_->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return XmlNode(document_->append_child(std::string(name).c_str()).internal_object());
}

XmlNode XmlDocument::Root() const {
    // Skips the declaration and any comments before the root.
    return XmlNode(document_->document_element().internal_object());
}

std::string XmlDocument::ToString() const {
    std::ostringstream text;
    // Parsing does not keep a declaration node, so for a parsed document pugixml writes its own,
    // with the version but no encoding.
    document_->save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}

bool XmlDocument::Parse(std::string_view text, std::string& error) {
    // The buffer is copied, so the text need not outlive the call. The previous tree is gone even
    // when parsing fails, and `error` is left untouched on success.
    pugi::xml_parse_result parsed =
        document_->load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        error = parsed.description();
    }
    return static_cast<bool>(parsed);
}

bool XmlDocument::Load(const std::filesystem::path& path, std::string& error) {
    pugi::xml_parse_result parsed = document_->load_file(path.c_str(), ParseOptions, pugi::encoding_auto);
    if (!parsed) {
        error = parsed.description();
    }
    return static_cast<bool>(parsed);
}

} // namespace Engine
