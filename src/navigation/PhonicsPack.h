// The phonics pack that systems other than Windows copy from the content server, with its display.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Upload/FileDownloader.h"
#include "core/MainShell.h"

namespace vovo {

/// The reply of the content server's "/solution/loadDir.php": the pack's files, by their address
/// below "/solution/", each followed by "</br>".
struct PhonicsListing {
    /// In the server's order, but with the marker last.
    std::vector<std::string> entries;
    /// Those that could lead out of the local folder, or that name no file.
    std::vector<std::string> skipped;
};
PhonicsListing readPhonicsListing(std::string_view reply);

/// It lasts for one visit of the home screen; a download that is left unfinished starts again at
/// the next opening, since the marker is stored last.
class PhonicsPack {
public:
    explicit PhonicsPack(MainShell& shell);

    /// Starts the download when the marker is missing. It does nothing while one is under way.
    void FcheckPhonicsFile();
    bool busy() const { return checking || listing || downloading; }

private:
    void FloadDirEnd(const std::string& listing);
    void FloadFile();
    void FdownComplete();
    void progressHanlder(LoadProgress progress);
    /// The entries of the listing, those that are skipped included.
    int entryCount() const;
    /// How much of the pack is done, from 0 to 1.
    double share() const;
    /// Nothing more is fetched, and the display goes.
    void stop();

    MainShell& shell;
    Clip& phonics_loading_mc;
    Clip& total_bar;
    Clip& file_bar;
    TextField& total_per_txt;
    TextField& file_per_txt;
    TextField& url_txt;
    /// The entries that are fetched.
    std::vector<std::string> phonicsFolderAry;
    int skippedNum = 0;
    int bookLoadNum = 0;
    Handle checking;
    Handle listing;
    bool downloading = false;
    std::unique_ptr<FileDownloader> downloader;
    /// The one before, which may still be telling of its end.
    std::unique_ptr<FileDownloader> retired;
    Handles listening;
};

}  // namespace vovo
