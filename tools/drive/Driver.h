// The real application on a rig, with the local server beside it, steered by commands.
#pragma once

#include "app/Application.h"
#include "app/Settings.h"
#include "rig/Rig.h"
#include "server/Server.h"

namespace vovo {

class Driver {
public:
    /// As "BtoC_device" with seed 1 and a data folder that goes with it, unless `assignments` say
    /// otherwise. The application is not started yet, so that faults can be set up first.
    /// `content` is the folder that it and the server take the content trees and the font from.
    static Result<std::unique_ptr<Driver>> make(
        const std::vector<std::string>& assignments,
        const std::filesystem::path& content = builtContent());
    /// The build's own, and the hard tree beside it (docs/content.md).
    static std::filesystem::path builtContent();
    static std::filesystem::path hardContent();
    ~Driver();

    void start();
    MainShell& shell() { return application->shell; }

    /// One line of the command language that the README gives.
    Result<> run(std::string_view line);

    Result<> until(std::string_view scene, int frame, int most = 100'000);
    /// Paths begin at the shell.
    Result<> click(std::string_view path) { return drag(path, path); }
    Result<> drag(std::string_view from, std::string_view to);
    Result<> say(const std::filesystem::path& soundFile);
    /// A state field, or PATH.text, PATH.visible or PATH.frame.
    Result<std::string> get(std::string_view name);

    /// Each line of the transcript: frames entered, loads ended, sounds and videos started.
    Signal<const std::string&> transcript;
    /// The answer of a `get` command.
    Signal<const std::string&> answered;

    const std::unique_ptr<Server> server;
    Rig rig;
    /// What `start` puts into the scenes.
    StepCatalog steps;

private:
    Driver(std::unique_ptr<Server> server, std::shared_ptr<const Library> art, Settings settings,
           bool ownsDataDir, const std::filesystem::path& content);

    Result<Node*> nodeAt(std::string_view path);
    void tell(std::string_view event);

    Settings settings;
    bool ownsDataDir;
    Handles listening;
    std::optional<Application> application;
};

}  // namespace vovo
