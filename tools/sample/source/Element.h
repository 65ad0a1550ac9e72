// An element of a source file, which knows its file and line so that a mistake can name them.
#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace vovo::sample {

class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, long line, const std::string& reason);
};

// Throws std::runtime_error if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

// Whatever is missing or malformed throws a SourceError.
class Element {
public:
    static Element rootOf(const std::filesystem::path& file);

    std::string name() const { return node.name(); }
    // With every run of white space as one space.
    std::string text() const;

    bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    std::string operator[](const char* attribute) const;
    std::string get(const char* attribute, const std::string& otherwise) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;
    double number(const char* attribute, double otherwise) const;
    // Catches a misspelt attribute, which would otherwise be passed over in silence.
    void allowOnly(const std::string& attributes) const;

    std::vector<Element> children() const;
    std::vector<Element> children(const char* name) const;
    std::vector<Element> exactly(std::size_t count, const char* name) const;
    Element child(const char* name) const { return exactly(1, name).front(); }

    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct File;

    Element(std::shared_ptr<const File> file, pugi::xml_node node)
        : file(std::move(file)), node(node) {}

    std::shared_ptr<const File> file;
    pugi::xml_node node;
};

}  // namespace vovo::sample
