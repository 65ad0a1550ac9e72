// vovo-sample: turns the sources of the sample course into the whole content tree.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <exception>

extern "C" {
#include <libavutil/log.h>
}

#include "sample/Studio.h"
#include "sample/movies/Movies.h"
#include "sample/source/CourseReader.h"
#include "sample/tree/Layout.h"

// Each step needs what the ones before it left: the movies are made from the videos' lessons and
// from files already in the content folder, and the layout follows them. The try block spans the
// whole body, so an exception from a step prints one line, returns 1 and skips the rest, publish()
// included.
int main(int argc, char** argv) try {
    using namespace vovo::sample;
    Folders folders;
    std::filesystem::path output;
    std::filesystem::path key;
    bool keepVideos = false;
    CLI::App options("Turns the sources of the sample course into the whole content tree.");
    options.add_option("sources", folders.sample, "The course's sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("output", output, "The folder that receives the content trees")->required();
    options.add_option("--art", folders.art, "The application's artwork")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("--pictures", folders.pictureSet, "The SVG files of the picture set")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("--key", key, "The secret key that signs the movies")
        ->required()
        ->check(CLI::ExistingFile);
    options.add_flag("--keep-videos", keepVideos,
                     "Take over the videos that the output already has");
    // On a wrong option, and on --help, this macro returns from main by itself, so nothing below
    // runs with paths that were not checked.
    CLI11_PARSE(options, argc, argv);

    av_log_set_level(AV_LOG_ERROR);
    // Lettering needs an application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to the count, so it has to be a variable that outlives the application.
    // A count of 1 shows Qt the program's name and none of the options above.
    int qtArguments = 1;
    const QGuiApplication application(qtArguments, argv);

    const Course course = readCourse(folders);
    const HardWeek hardWeek = readHardWeek(folders, course);
    const Course hard = hardened(course, hardWeek);
    const ContentFolder folder(output);
    // The studio keeps references to the course and the folder, so both are declared before it.
    Studio studio(course, folders.art, folder, keepVideos);
    studio.makeSoundsAndPictures();
    const Lessons lessons = studio.makeVideos();
    MovieSources movieSources(folders, key);
    makeMovies(course, lessons, movieSources, folder);
    makeHardMovies(hard, hardWeek, lessons, movieSources, folder);
    layOut(course, lessons, folder);
    layOutHard(hard, lessons, folder);
    folder.publish();
} catch (const std::exception& error) {
    fmt::print(stderr, "vovo-sample: {}\n", error.what());
    return 1;
}
