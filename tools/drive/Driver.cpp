/*
 * Sets up the application in two steps and then obeys text commands. `make` starts the server,
 * reads settings and artwork and returns a driver without an application; `start` creates that, so
 * scenes, paths and state fields can be reached only afterwards. `run` splits a line and calls the
 * matching method, which works the rig and reports trouble as a `Failure`. Events go out through
 * `transcript` and answers through `answered`, so a listener must connect before `start` to hear
 * the first frame.
 */
#include "drive/Driver.h"

#include <random>

#include "app/Art.h"
#include "drive/StateFields.h"
#include "steps/Steps.h"

namespace vovo {
namespace {

/// The first word, and the rest.
std::pair<std::string, std::string> behead(std::string_view line) {
    const std::string text = trimmed(line);
    // Without a space the whole text is the first word and the rest is empty; "until a 3" gives
    // "until" and "a 3".
    const auto space = std::min(text.find(' '), text.size());
    return {text.substr(0, space), trimmed(text.substr(space))};
}

Failure usage(std::string_view form) {
    return {fmt::format("the command is: {}", form)};
}

}  // namespace

Result<std::unique_ptr<Driver>> Driver::make(const std::vector<std::string>& assignments,
                                             const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content)) {
        return Failure{fmt::format("{}: there is no such folder", content.string())};
    }
    // The server comes before the settings because they contain its address.
    auto server = std::make_unique<Server>(ServerOptions{.content = content, .keepRequests = true});
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / fmt::format("vovo-{:x}", std::random_device()());
    std::vector<std::string> all{"productType=BtoC_device", "seed=1", "dataDir=" + scratch.string(),
                                 "contentServer=" + server->address(),
                                 "voiceIP=" + server->address()};
    // The caller's values follow the defaults, so that they can override them.
    all.insert(all.end(), assignments.begin(), assignments.end());
    auto settings = Settings::read(all);
    if (!settings) return settings.failure();
    // It never changes, and reading it is most of the cost of a start.
    static const auto art = readArt();
    // A failed read is kept as well, so later calls in the same process return the same failure.
    if (!art) return art.failure();
    // Only the generated folder is deleted at the end; another one that an assignment names is
    // left alone.
    const bool ownsDataDir = settings->dataDir == scratch;
    return std::unique_ptr<Driver>(
        new Driver(std::move(server), *art, std::move(*settings), ownsDataDir, content));
}

std::filesystem::path Driver::builtContent() {
    return VOVO_CONTENT_DIR;
}

std::filesystem::path Driver::hardContent() {
    return builtContent() / "hard";
}

Driver::Driver(std::unique_ptr<Server> server, std::shared_ptr<const Library> art,
               Settings settings, bool ownsDataDir, const std::filesystem::path& content)
    : server(std::move(server)),
      rig(std::move(art), {content, settings.dataDir}, settings.seed.value_or(1)),
      steps(lessonSteps()),
      settings(std::move(settings)),
      ownsDataDir(ownsDataDir) {}

Driver::~Driver() {
    // The application goes before the data folder it was given. The error code below keeps a
    // failed removal from throwing out of the destructor.
    application.reset();
    std::error_code ignored;
    if (ownsDataDir) std::filesystem::remove_all(settings.dataDir, ignored);
}

void Driver::tell(std::string_view event) {
    transcript(fmt::format("{} {}", rig.stage.ticks(), event));
}

void Driver::start() {
    // Connected before the application exists, so that loads and media begun while it is being
    // built are told too.
    listening += rig.stage.load.ended.connect([this](const std::string& address, bool ok) {
        tell(fmt::format("load {} {}", address, ok ? "ok" : "failed"));
    });
    listening += rig.stage.mediaStarted.connect(
        [this](const std::string& address) { tell("play " + address); });
    application.emplace(rig.stage, settings.configuration, steps);

    const auto tellFrame = [this] {
        tell(fmt::format("frame {} {}", shell().clip.currentScene(), shell().clip.currentFrame()));
    };
    // The shell is on its first frame before a listener can be connected to it, so that frame is
    // told by hand.
    tellFrame();
    listening += shell().clip.onEveryFrame(tellFrame);
    rig.settle();
}

Result<> Driver::run(std::string_view line) {
    const auto [command, rest] = behead(line);
    // Split again for commands with two operands. `say` and `shot` take `rest` whole, so their
    // file names may contain spaces.
    const auto [first, others] = behead(rest);
    if (command.empty() || command.starts_with('#')) return {};
    if (command == "tick") {
        const auto count = toInt(rest);
        if (!count || *count < 0) return usage("tick N");
        rig.tick(*count);
        return {};
    }
    if (command == "until") {
        const auto [frame, most] = behead(others);
        if (!toInt(frame) || (!most.empty() && !toInt(most)))
            return usage("until SCENE FRAME [MAX]");
        return until(first, *toInt(frame), toInt(most).value_or(100'000));
    }
    if (command == "key") {
        if (!toInt(rest)) return usage("key CODE");
        rig.key(*toInt(rest));
        return {};
    }
    if (command == "type") {
        if (!rig.stage.focus()) return Failure{"no field has the focus"};
        rig.type(rest);
        return {};
    }
    if (command == "get") {
        const auto value = get(rest);
        if (!value) return value.failure();
        answered(rest + " = " + *value);
        return {};
    }
    if (command == "click") return click(rest);
    if (command == "drag") return drag(first, others);
    if (command == "say") return say(rest);
    if (command == "stall") {
        const auto seconds = toInt(others);
        if (first.empty() || !seconds || *seconds < 0) return usage("stall PART SECONDS");
        rig.transport.inject(first, {.stall = std::chrono::seconds(*seconds)});
        return {};
    }
    if (command == "shot") return rig.renderer.snapshot().savePng(rest);
    return Failure{"there is no such command"};
}

Result<> Driver::until(std::string_view scene, int frame, int most) {
    const Clip& clip = shell().clip;
    // A misspelt scene fails here at once instead of after `most` ticks.
    if (!clip.hasScene(scene)) return Failure{"there is no such scene"};
    // The shell may pass through several frames within one tick.
    bool reached = shell().isOn(scene, frame);
    // Once true, `reached` stays true, so a frame that the shell has left again by the end of the
    // tick still counts.
    const Handle watching =
        shell().clip.onEveryFrame([&] { reached = reached || shell().isOn(scene, frame); });
    if (rig.runUntil([&reached] { return reached; }, std::max(0, most))) return {};
    return Failure{fmt::format("the shell {} on {} {}", rig.system.exited ? "ended" : "is still",
                               clip.currentScene(), clip.currentFrame())};
}

Result<Node*> Driver::nodeAt(std::string_view path) {
    // The shell is searched first, so a path that exists in both places means the one inside the
    // shell.
    if (Node* node = shell().clip.find(path)) return node;
    if (Node* aboveTheShell = rig.stage.root().find(path)) return aboveTheShell;
    return Failure{fmt::format("there is no {} now", path)};
}

Result<> Driver::drag(std::string_view from, std::string_view to) {
    const auto source = nodeAt(from);
    if (!source) return source.failure();
    // Both ends are found before the pointer moves, so a wrong path changes nothing.
    const auto target = nodeAt(to);
    if (!target) return target.failure();
    return rig.drag(**source, **target);
}

Result<> Driver::say(const std::filesystem::path& soundFile) {
    const auto file = readFile(soundFile);
    if (!file) return file.failure();
    auto samples = decodeSound(*file);
    if (!samples) return samples.failure();
    rig.audio.hear(std::move(*samples));
    return {};
}

Result<std::string> Driver::get(std::string_view name) {
    // The last dot parts path from property: "box.star.frame" asks "box.star" for its frame. A
    // name without a dot is a state field.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return stateField(shell().state, name);
    const auto node = nodeAt(name.substr(0, dot));
    if (!node) return node.failure();
    const std::string_view property = name.substr(dot + 1);
    if (property == "visible") return fmt::format("{}", (*node)->showing());
    // A property that does not suit the node's type, such as the text of a clip, falls through to
    // the failure at the end.
    if (const auto* field = dynamic_cast<TextField*>(*node); field && property == "text") {
        return field->text();
    }
    if (const auto* clip = dynamic_cast<Clip*>(*node); clip && property == "frame") {
        return std::to_string(clip->currentFrame());
    }
    return Failure{fmt::format("it has no {}", property)};
}

}  // namespace vovo
