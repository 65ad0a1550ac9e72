/*
 * Checks what a Store leaves on disk by opening a second Store on the same folder and reading the
 * values back.
 */
#include "platform/Store.h"

#include "platform/Files.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

TEST(Store, KeepsTheLastOfManyChangesForItsOwnerAlone) {
    const TempFolder folder;
    ThreadWorkers workers;
    {
        // The folder does not exist yet, so the store has to create it. The inner scope destroys
        // the store before the file is reopened, so the last change must be written by then.
        Store store(folder.path / "new", "user", workers);
        store.set("gone", "soon");
        for (int i = 0; i <= 200; ++i) store.set("id", "민지 \"\n" + std::to_string(i));
        store.remove("gone");
    }
    const Store store(folder.path / "new", "user", workers);
    EXPECT_EQ(store.get("id"), "민지 \"\n200");
    EXPECT_FALSE(store.get("gone"));
    using std::filesystem::perms;
    EXPECT_EQ(status(folder.path / "new/user.json").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(readFolder(folder.path)->size(), 1);
}

TEST(Store, ADamagedFileGivesAnEmptyStoreThatWritesThrough) {
    const TempFolder folder;
    TurnWorkers workers;
    folder.write("user.json", "{\"id\": \"mi");
    std::optional<Store> store;
    EXPECT_EQ(diagnosticsOf([&] { store.emplace(folder.path, "user", workers); }).size(), 1);
    EXPECT_FALSE(store->get("id"));
    store->set("id", "new");
    // These workers run a job only when told to, so one turn must be enough to write the change.
    workers.runOne();
    EXPECT_EQ(Store(folder.path, "user", workers).get("id"), "new");
}

}  // namespace
}  // namespace vovo
