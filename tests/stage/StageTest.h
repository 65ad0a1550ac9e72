// A fixture with a bare stage, whose files lie in a folder of its own.
#pragma once

#include "rig/Rig.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace vovo {

class StageTest : public testing::Test {
protected:
    static Result<std::shared_ptr<const Library>> read(const std::string& symbols,
                                                       FileSet files = {}) {
        files["test.xml"] = "<symbols>" + symbols + "</symbols>";
        return Library::read(std::move(files));
    }

    /// Puts the symbol "main" of these on the stage.
    Clip& show(const std::string& symbols, FileSet files = {}) {
        const auto library = read(symbols, std::move(files));
        EXPECT_TRUE(ok(library));
        EXPECT_TRUE(ok((*library)->decodeSounds()));
        return stage.root().add(std::make_unique<Clip>(stage, *library, "main"));
    }

    TempFolder folder;
    Rig rig{*read(""), {folder.path, folder.path / "documents"}};
    Stage& stage = rig.stage;
    std::vector<std::string> heard;
    Handles wiring;

    /// A listener that adds `what` to `heard`.
    std::function<void()> note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    /// What was heard since the last call, with spaces between.
    std::string news() {
        std::string all;
        for (const auto& what : std::exchange(heard, {})) all += (all.empty() ? "" : " ") + what;
        return all;
    }
};

}  // namespace vovo
