// A named key-value store that survives restarts.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Workers.h"

namespace vovo {

/// Every change is written through in the background, atomically and for its owner's eyes only.
class Store {
public:
    /// A file that is missing or damaged gives an empty store.
    Store(const std::filesystem::path& folder, const std::string& name, Workers& workers);
    ~Store();

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

private:
    struct File;

    void save();

    Workers& workers;
    std::map<std::string, std::string> values;
    std::shared_ptr<File> file;
    Handle saving;
};

}  // namespace vovo
