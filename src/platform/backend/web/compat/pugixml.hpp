// The part of pugixml's API the engine and the string table use, over the browser's own XML
// parser (DOMParser): Emscripten has no pugixml, and no package source of it is reachable from
// here. The tree is what pugixml keeps with its default options: elements, attributes and text,
// without comments, processing instructions, the declaration or whitespace-only text; an error
// carries the byte offset the browser points at, so messages name the same line and column.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pugi {

enum xml_node_type {
    node_null,
    node_document,
    node_element,
    node_pcdata,
    node_cdata,
    node_comment,
    node_pi,
    node_declaration,
    node_doctype
};
enum xml_encoding { encoding_auto, encoding_utf8 };
enum xml_parse_status { status_ok, status_io_error, status_bad_syntax };

constexpr unsigned int parse_default = 0x0116;

// Each node owns its children through unique_ptr, so a node's address stays the same while the
// list it sits in grows. The handle classes below rely on that, as they hold plain pointers.
// Attributes lie directly in their vector, so adding one can move the others and leave an
// xml_attribute dangling.
struct xml_node_data {
    xml_node_type type = node_null;
    std::string name, value;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<xml_node_data>> children;
};

// A handle to a pair inside a node, owning nothing. A missing attribute reads as "" but so does a
// present one with an empty value; only empty() or the bool conversion tells them apart.
class xml_attribute {
public:
    xml_attribute() = default;
    explicit xml_attribute(const std::pair<std::string, std::string>* a) : a_(a) {}
    explicit operator bool() const { return a_ != nullptr; }
    bool empty() const { return !a_; }
    const char* name() const { return a_ ? a_->first.c_str() : ""; }
    const char* value() const { return a_ ? a_->second.c_str() : ""; }

private:
    const std::pair<std::string, std::string>* a_ = nullptr;
};

class xml_node;

// Wraps the text node itself, not the element around it.
class xml_text {
public:
    explicit xml_text(const xml_node_data* d) : d_(d) {}
    const char* get() const;
    explicit operator bool() const { return d_ != nullptr; }

private:
    const xml_node_data* d_;
};

class xml_node_iterator;

// Holds only the parent, so the range works in a range-based for loop; over an empty node it has
// nothing to visit.
class xml_object_range {
public:
    xml_object_range(const xml_node_data* parent) : parent_(parent) {}
    xml_node_iterator begin() const;
    xml_node_iterator end() const;

private:
    const xml_node_data* parent_;
};

// A handle that costs one pointer to copy. Lookups on an empty node give another empty handle, so
// a chain such as child("a").child("b").attribute("c").value() needs no checks on the way and ends
// in "".
class xml_node {
public:
    xml_node() = default;
    explicit xml_node(const xml_node_data* d) : d_(d) {}
    explicit operator bool() const { return d_ != nullptr; }
    bool empty() const { return !d_; }
    xml_node_type type() const { return d_ ? d_->type : node_null; }
    const char* name() const { return d_ ? d_->name.c_str() : ""; }
    const char* value() const { return d_ ? d_->value.c_str() : ""; }
    xml_attribute attribute(const char* name) const {
        // The loop goes by reference because the handle keeps the address of the pair.
        if (d_)
            for (const auto& a : d_->attributes)
                if (a.first == name) return xml_attribute(&a);
        return {};
    }
    // Finds the first direct child element of that name, matching case exactly; text nodes are
    // passed over.
    xml_node child(const char* name) const {
        if (d_)
            for (const auto& c : d_->children)
                if (c->type == node_element && c->name == name) return xml_node(c.get());
        return {};
    }
    // Unlike child(), this can return a text node.
    xml_node first_child() const {
        return d_ && !d_->children.empty() ? xml_node(d_->children.front().get()) : xml_node();
    }
    xml_object_range children() const { return xml_object_range(d_); }
    // Takes only the first text or CDATA child and does not join later ones: for <a>x<b/>y</a> it
    // gives "x".
    xml_text text() const {
        if (d_)
            for (const auto& c : d_->children)
                if (c->type == node_pcdata || c->type == node_cdata) return xml_text(c.get());
        return xml_text(nullptr);
    }
    const char* child_value() const { return text().get(); }
    // Compares identity, not content: two elements that read alike differ, while two empty handles
    // are equal.
    bool operator==(const xml_node& o) const { return d_ == o.d_; }

protected:
    const xml_node_data* d_ = nullptr;
};

inline const char* xml_text::get() const {
    return d_ ? d_->value.c_str() : "";
}

// Walks by index into the parent's children. Dereferencing checks nothing, so the end iterator
// must not be dereferenced.
class xml_node_iterator {
public:
    xml_node_iterator(const xml_node_data* parent, size_t at) : parent_(parent), at_(at) {}
    xml_node operator*() const { return xml_node(parent_->children[at_].get()); }
    xml_node_iterator& operator++() {
        ++at_;
        return *this;
    }
    bool operator!=(const xml_node_iterator& o) const { return at_ != o.at_ || parent_ != o.parent_; }
    bool operator==(const xml_node_iterator& o) const { return !(*this != o); }

private:
    const xml_node_data* parent_;
    size_t at_;
};

inline xml_node_iterator xml_object_range::begin() const {
    return xml_node_iterator(parent_, 0);
}
// For a null parent this is index 0, the same as begin(), so the loop ends before anything is
// dereferenced.
inline xml_node_iterator xml_object_range::end() const {
    return xml_node_iterator(parent_, parent_ ? parent_->children.size() : 0);
}

class xpath_node {
public:
    xpath_node() = default;
    explicit xpath_node(xml_node n) : n_(n) {}
    xml_node node() const { return n_; }
    explicit operator bool() const { return bool(n_); }

private:
    xml_node n_;
};

// A fresh result counts as success, so a failing load has to set status as well as message. The
// text from description() may point into message, so it must not be used after the result is gone.
struct xml_parse_result {
    xml_parse_status status = status_ok;
    ptrdiff_t offset = 0;
    std::string message;
    explicit operator bool() const { return status == status_ok; }
    const char* description() const { return status == status_ok ? "No error" : message.c_str(); }
};

// Being a node itself, the document can be searched directly with child() or children(). Nodes,
// attributes and texts taken from it point into the tree it owns and must not outlive it.
class xml_document : public xml_node {
public:
    xml_document() { reset(); }
    xml_document(const xml_document&) = delete;
    xml_document& operator=(const xml_document&) = delete;

    xml_parse_result load_buffer(const void* contents, size_t size,
                                 unsigned int options = parse_default,
                                 xml_encoding encoding = encoding_auto);
    xml_parse_result load_string(const char* contents, unsigned int options = parse_default);
    // Only the path of element names from the document ("Strings", "a/b") the engine asks for.
    xpath_node select_node(const char* path) const;
    void reset();

private:
    // Owns the root and, through each node's children, the whole tree; the inherited d_ owns
    // nothing.
    std::unique_ptr<xml_node_data> root_;
};

}  // namespace pugi
