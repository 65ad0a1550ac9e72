/*
 * Makes a uniquely named folder, writes files into it and deletes it with its contents at the end.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Files.h"

namespace vovo {
namespace {

std::filesystem::path makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vovo-test-XXXXXX";
    // `mkdtemp` fills in the X's within `pattern`, and the returned path copies the result before
    // `pattern` goes.
    return mkdtemp(pattern.data());
}

}  // namespace

TempFolder::TempFolder() : path(makeFolder()) {}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path);
}

std::string TempFolder::write(const std::string& name, std::string_view contents) const {
    EXPECT_TRUE(writeFile(path / name, contents));
    return path / name;
}

}  // namespace vovo
