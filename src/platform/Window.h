// The one window: it shows a client's picture, brings it input and wakes it on time.
#pragma once

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Signal.h"

class QPainter;
class QRegion;

namespace vovo {

/// All coordinates are the screen's own pixels.
class WindowClient {
public:
    virtual ~WindowClient() = default;

    /// Does what is due, and tells how long it can be left alone.
    virtual Time run() = 0;
    /// Frames a second, as it runs now.
    virtual double frameRate() const = 0;
    virtual QRegion changes(PixelSize size) = 0;
    virtual void paint(QPainter& painter, const QRegion& region) = 0;

    virtual void pointer(const PointerInput& input) = 0;
    virtual void keyDown(int code) = 0;
    virtual void text(const TextInput& input) = 0;
    virtual bool wantsHandCursor() const = 0;
    /// Nothing while no text is being typed.
    virtual std::optional<Keyboard> keyboard() const = 0;
    /// The user put the system's on-screen keyboard away.
    virtual void keyboardClosed() = 0;
};

class Window {
public:
    Window(const std::string& title, PixelSize size);
    ~Window();

    /// Opens the window and handles events until the runtime quits.
    void run(WindowClient& client);
    void showFullScreen();

    /// The user asked the window manager to close it.
    Signal<> closeRequested;

private:
    class Surface;
    std::unique_ptr<Surface> surface;
};

}  // namespace vovo
