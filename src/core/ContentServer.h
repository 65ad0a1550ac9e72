// The addresses of the content server. Everything but the store page lies in its folder
// "/solution/".
#pragma once

#include <string>
#include <string_view>

namespace vovo {

inline std::string solutionFolder(std::string_view server) {
    return std::string(server) + "/solution/";
}

/// The iOS variants of the lesson movies, in the folders of the stream tree.
inline std::string iosTree(std::string_view server) {
    return solutionFolder(server) + "contents_IOS/contents_BtoC_T_st";
}

inline std::string loginPage(std::string_view server) {
    return solutionFolder(server) + "php/login_vovo.php";
}

inline std::string sessionLogMovie(std::string_view server) {
    return solutionFolder(server) + "save_log";
}

/// Where the session log sends what it is told.
inline std::string sessionLogPage(std::string_view server) {
    return solutionFolder(server) + "php/save_log.php";
}

inline std::string versionFile(std::string_view server) {
    return solutionFolder(server) + "setup/AppVersionMobile_vovo.xml";
}

inline std::string storePage(std::string_view server) {
    return std::string(server) + "/setup_Ferrow_online_android.php?action=AboutKob";
}

/// It lists a folder, such as the phonics pack's, by the addresses of its files below "/solution/".
inline std::string folderListing(std::string_view server) {
    return solutionFolder(server) + "loadDir.php";
}

}  // namespace vovo
