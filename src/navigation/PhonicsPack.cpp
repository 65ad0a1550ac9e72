/*
 * Fetches the phonics pack into shared storage, one file after another, when its marker picture
 * cannot be loaded. FcheckPhonicsFile tries the marker and then asks the server for a listing;
 * FloadDirEnd filters and orders the entries, and FloadFile and FdownComplete take turns until
 * bookLoadNum reaches the entry count. A listing or download that fails ends in stop, before the
 * marker has been fetched, so a later check starts the pack again.
 */
#include "navigation/PhonicsPack.h"

#include <algorithm>

#include "navigation/MenuLook.h"
#include "navigation/PhonicsUnits.h"
#include "platform/Diagnostics.h"
#include "platform/Text.h"

namespace vovo {
namespace {

constexpr std::string_view separator = "</br>";

/// An entry that could lead out of the local folder, or that names no file, is never fetched.
/// A copy is stored under the entry followed by its file name, so a name of "." would make "..".
bool isSafe(std::string_view entry) {
    const std::string name = fileNameOf(entry);
    // The colon rules out drive names such as "C:x" as well as full URLs.
    return !name.empty() && name != "." && !entry.starts_with('/') && !entry.starts_with('\\') &&
           !contains(entry, ":") && !leavesItsFolder(entry);
}

bool isMarker(std::string_view entry) {
    return entry.ends_with("/Level2/check.png");
}

}  // namespace

PhonicsListing readPhonicsListing(std::string_view reply) {
    // The reply "a</br>b</br>" splits into "a", "b" and an empty piece, which is dropped. The
    // pop_back below needs at least one piece, even for an empty reply.
    std::vector<std::string> entries = split(reply, separator);
    // What follows the last separator is no entry.
    entries.pop_back();
    // The stable form keeps the server's order among the accepted entries and moves the refused
    // ones to the end.
    const auto unsafe = std::stable_partition(entries.begin(), entries.end(), isSafe);
    // The refused entries are moved out before the erase destroys them; the caller reports them.
    std::vector<std::string> skipped(std::make_move_iterator(unsafe),
                                     std::make_move_iterator(entries.end()));
    entries.erase(unsafe, entries.end());
    // The marker tells that the pack is whole, so it comes after every other file.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const auto& entry) { return !isMarker(entry); });
    return {std::move(entries), std::move(skipped)};
}

PhonicsPack::PhonicsPack(MainShell& shell)
    : shell(shell),
      phonics_loading_mc(shell.clip.clip("phonics_loading_mc")),
      total_bar(phonics_loading_mc.clip("total_loading_mc.bar_mc")),
      file_bar(phonics_loading_mc.clip("file_loading_mc.bar_mc")),
      total_per_txt(phonics_loading_mc.text("total_per_txt")),
      file_per_txt(phonics_loading_mc.text("file_per_txt")),
      url_txt(phonics_loading_mc.text("url_txt")) {
    phonics_loading_mc.hide();
}

void PhonicsPack::FcheckPhonicsFile() {
    // The popup can be opened again while an earlier check or download is still going on.
    if (busy()) return;
    showLabelsIn(phonics_loading_mc, shell.state.choiceLan);
    phonics_loading_mc.show();
    checking = shell.stage.load.picture(phonicsMarker(), [this](const Result<Picture>& marker) {
        checking.cancel();
        // A marker that loads means the pack is already here, so no listing is requested.
        if (marker) return phonics_loading_mc.hide();
        const Request phonics_urlL(shell.configuration.contentServer + "/solution/loadDir.php",
                                   {{"dir", std::string(phonicsPackFolder)}});
        listing = shell.stage.load.text(phonics_urlL, [this](const Result<std::string>& reply) {
            listing.cancel();
            reply ? FloadDirEnd(*reply) : stop();
        });
    });
}

// The parameter hides the member of the same name, which is the handle of the listing request.
void PhonicsPack::FloadDirEnd(const std::string& listing) {
    auto [entries, skipped] = readPhonicsListing(listing);
    if (!skipped.empty()) {
        diagnose(
            "{}/solution/loadDir.php: {} entries lie outside the pack or name no file, such "
            "as \"{}\"; they are skipped",
            shell.configuration.contentServer, skipped.size(), skipped.front());
    }
    phonicsFolderAry = std::move(entries);
    // The count is the listing's: an entry that is not fetched counts as done at once.
    skippedNum = static_cast<int>(skipped.size());
    bookLoadNum = skippedNum;
    downloading = true;
    total_bar.setScale(share(), 1);
    phonics_loading_mc.show();
    FloadFile();
}

int PhonicsPack::entryCount() const {
    return skippedNum + static_cast<int>(phonicsFolderAry.size());
}

double PhonicsPack::share() const {
    // An empty listing counts as complete, which also avoids dividing by zero.
    return entryCount() == 0 ? 1 : static_cast<double>(bookLoadNum) / entryCount();
}

void PhonicsPack::FloadFile() {
    total_per_txt.setText(fmt::format("{} / {}", bookLoadNum, entryCount()));
    // Ends at once when the listing is empty or every entry was skipped.
    if (bookLoadNum >= entryCount()) return stop();

    // The count includes skipped entries but the list does not. With 2 of 10 skipped, the count
    // starts at 2 and the first file is at index 0.
    const std::string& entry = phonicsFolderAry[bookLoadNum - skippedNum];
    // FdownComplete gets here from inside the old downloader's own signal, so that object must
    // outlive the call. It is kept until the next file replaces it.
    retired = std::move(downloader);
    downloader = std::make_unique<FileDownloader>(shell.stage.load);
    // The entry keeps its subfolders in both places: under fscommand/ locally and under /solution/
    // on the server.
    downloader->Init("", fmt::format("{}fscommand/{}", sharedStorage, entry));
    downloader->setFile(fmt::format("{}/solution/{}", shell.configuration.contentServer, entry));
    url_txt.setText(downloader->remoteFile);
    file_bar.setScale(0, 1);
    file_per_txt.setText("");

    listening.cancel();
    listening += downloader->onComplete.connect([this] { FdownComplete(); });
    listening +=
        downloader->progress.connect([this](LoadProgress report) { progressHanlder(report); });
    listening += downloader->failed.connect([this] { stop(); });
    // Started only after the listeners are connected, so that no report is missed.
    downloader->downdLoadStart();
}

void PhonicsPack::progressHanlder(LoadProgress progress) {
    // An unknown size arrives as a total of 0 and leaves the bar empty; 50 of 200 gives 0.25.
    const double share =
        progress.total == 0 ? 0 : static_cast<double>(progress.loaded) / progress.total;
    file_per_txt.setText(fmt::format("{} %", progress.percent()));
    file_bar.setScale(std::clamp(share, 0.0, 1.0), 1);
}

void PhonicsPack::FdownComplete() {
    ++bookLoadNum;
    total_bar.setScale(share(), 1);
    // After the last file the panel just closes, without drawing the count again.
    if (bookLoadNum == entryCount()) return stop();
    FloadFile();
}

void PhonicsPack::stop() {
    // Success and failure both end here. One failed file gives up the rest of the list too.
    listening.cancel();
    downloading = false;
    phonics_loading_mc.hide();
}

}  // namespace vovo
