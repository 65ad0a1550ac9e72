#include "platform/Runtime.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <array>

#ifdef __GLIBC__
#include <malloc.h>
#endif

extern "C" {
#include <libavutil/log.h>
}

namespace vovo {
namespace {

constexpr int mostHeaps = 4;
/// Blocks of memory of at least this size are mapped on their own, and so given back to the system
/// whole, page by page, when freed.
constexpr int leastMappedBytes = 2 << 20;

}  // namespace

struct Runtime::Application {
    explicit Application(Display display)
        : count(display == Display::none ? 3 : 1), qt(count, arguments.data()) {}

    std::array<std::string, 3> words{"vovo-english", "-platform", "offscreen"};
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    int count;
    QGuiApplication qt;
};

Runtime::Runtime(Display display) {
#ifdef __GLIBC__
    // Each thread that allocates would take a heap of its own, which keeps much of what was freed
    // in it: the painting threads, the workers and the decoders share a few.
    mallopt(M_ARENA_MAX, mostHeaps);
    // Left to itself, glibc raises that size to that of the largest block freed, up to 32 MiB, and
    // pictures of the screen's size are then taken from the heaps, whose holes stay with the
    // program: some 10 MiB in a lesson. What is made often at that size comes from pools. Below
    // 2 MiB a block still comes from the heaps: fresh pages cost a menu's first frame at 1920 x
    // 1080, which made its pictures in 9.2 ms with 1 MiB and in 6.8 to 7.3 ms with 2 MiB, for some
    // 3 MiB more at a story's peak.
    mallopt(M_MMAP_THRESHOLD, leastMappedBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * leastMappedBytes);
#endif
    // A bad file is reported once, by whoever asked for it, and not again by each decoder.
    av_log_set_level(AV_LOG_QUIET);
    QLoggingCategory::setFilterRules(
        "default.warning=false\nqt.gui.*=false\nqt.svg*=false\nqt.text.*=false");
    // Nothing is drawn with OpenGL, and loading a software driver for it slows the launch.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    application = std::make_unique<Application>(display);
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Runtime::~Runtime() = default;

bool Runtime::hasScreen() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

std::filesystem::path Runtime::applicationFolder() {
    return QCoreApplication::applicationDirPath().toStdU16String();
}

std::filesystem::path Runtime::userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String();
}

void Runtime::run() {
    QGuiApplication::exec();
}

void Runtime::quit() {
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

void Runtime::waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vovo
