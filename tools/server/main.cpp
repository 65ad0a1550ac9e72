// vovo-server: the content and scoring server as a program of its own.

#include <fmt/format.h>

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "server/Server.h"

int main(int argc, char** argv) try {
    vovo::ServerOptions options{.port = 8080};
    // Installed, the content lies beside the program and the site in the share folder.
    std::error_code unknown;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
    if (const auto site = folder.parent_path() / "share/vovo-english/site";
        !unknown && std::filesystem::is_directory(site)) {
        options.content = folder;
        options.site = site;
    }
    CLI::App app("Serves the course's content and logins, and scores speech.");
    app.option_defaults()->always_capture_default();
    app.add_option("--host", options.host, "The address to listen on");
    app.add_option("--port", options.port, "The port; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--content", options.content, "The folder of the content trees")
        ->check(CLI::ExistingDirectory);
    app.add_option("--site", options.site, "The folder of accounts, version file and store page")
        ->check(CLI::ExistingDirectory);
    app.add_option("--proxy", options.proxy, "The address of a proxy whose X-Real-IP is believed");
    app.add_option("--cid", options.CID, "The client identifier that scoring requests must carry");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Each open connection holds a descriptor, and the usual soft limit of 1024 is soon reached.
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 &&
        descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

    const vovo::Server server(options);
    fmt::print("listening on {}\n", server.address());
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vovo-server: %s\n", error.what());
    return 1;
}
