/*
 * Runs one native window around a client, driven by a single-shot timer. Each wake lets the client
 * do its work, sets the timer to the delay the client returned, redraws the areas it reports as
 * changed, and brings the cursor and on-screen keyboard in line with its wishes. Input goes
 * straight to the client and sets the timer to zero, so its effect is drawn on a following turn of
 * the event loop. While no client is attached, the timer is stopped and events get Qt's default
 * handling.
 */
#include "platform/Window.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtEvents>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace vovo {
namespace {

/// 0 for a key that has no code.
int codeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace: return key::backspace;
        case Qt::Key_Tab: return key::tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select: return key::enter;
        case Qt::Key_End: return key::end;
        case Qt::Key_Home: return key::home;
        case Qt::Key_Left: return key::left;
        case Qt::Key_Up: return key::up;
        case Qt::Key_Right: return key::right;
        case Qt::Key_Down: return key::down;
        case Qt::Key_Delete: return key::forwardDelete;
        case Qt::Key_Menu: return key::menu;
        default:
            // Qt numbers these keys by their ASCII codes, so they pass unchanged: the A key gives
            // 65, with or without Shift.
            const bool ownCode = qtKey == Qt::Key_Space ||
                                 (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
                                 (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z);
            return ownCode ? qtKey : 0;
    }
}

Qt::InputMethodHints hintsOf(const Keyboard& keyboard) {
    // Indexed by the value of `kind`, so the order must follow that enum; at() throws for a value
    // beyond the end.
    constexpr std::array byKind{Qt::ImhNone, Qt::ImhLatinOnly, Qt::ImhDigitsOnly,
                                Qt::ImhEmailCharactersOnly, Qt::ImhUrlCharactersOnly};
    return byKind.at(static_cast<std::size_t>(keyboard.kind)) | Qt::ImhNoAutoUppercase |
           (keyboard.secret ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone);
}

Qt::EnterKeyType enterKeyOf(Keyboard::ReturnKey returnKey) {
    // The same rule holds here: one entry for each ReturnKey value, in the enum's order.
    constexpr std::array types{Qt::EnterKeyDefault, Qt::EnterKeyDone, Qt::EnterKeyGo,
                               Qt::EnterKeyNext, Qt::EnterKeySearch};
    return types.at(static_cast<std::size_t>(returnKey));
}

/// For measuring, while VOVO_FRAME_TIMES names a file: each wake adds a line to it, with the moment
/// it began (seconds since 1970), how long the frame took to make, from the client's run to the
/// end of the flush to the window system (milliseconds), the client's frame rate, and whether
/// anything was drawn.
class FrameLog {
public:
    FrameLog() {
        const QByteArray path = qgetenv("VOVO_FRAME_TIMES");
        // With no file the log stays off, and wake() skips the measuring.
        if (path.isEmpty()) return;
        file.reset(std::fopen(path.constData(), "w"));
        if (!file) diagnose("{}: {}", path.constData(), std::strerror(errno));
    }

    bool on() const { return file != nullptr; }

    void add(std::chrono::system_clock::time_point began, std::chrono::steady_clock::duration took,
             double frameRate, bool drew) {
        const std::chrono::duration<double> since = began.time_since_epoch();
        const std::chrono::duration<double, std::milli> making = took;
        fmt::print(file.get(), "{:.6f} {:.3f} {:g} {:d}\n", since.count(), making.count(),
                   frameRate, drew);
    }

private:
    struct Close {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };
    std::unique_ptr<std::FILE, Close> file;
};

}  // namespace

class Window::Surface final : public QWindow {
public:
    explicit Surface(Signal<>& closeRequested) : closeRequested(closeRequested) {
        alarm.setSingleShot(true);
        // Qt's default coarse timer may be about 5% off, which would make frames uneven.
        alarm.setTimerType(Qt::PreciseTimer);
        connect(&alarm, &QTimer::timeout, this, &Surface::wake);
        // It is hidden here only after the client has stopped asking for it.
        connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
            if (!client || !keyboard || QGuiApplication::inputMethod()->isVisible()) return;
            client->keyboardClosed();
            // The next wake asks the client again which keyboard it wants.
            alarm.start(0);
        });
    }

    void attach(WindowClient* newClient) {
        client = newClient;
        // Stopping matters as much as starting, because wake() uses the client without checking
        // for null.
        client ? alarm.start(0) : alarm.stop();
    }

private:
    bool event(QEvent* event) override {
        if (!client) return QWindow::event(event);
        switch (event->type()) {
            // The base class is not called, so Qt does not close the window itself; that is up to
            // whoever listens to the signal.
            case QEvent::Close: closeRequested(); return true;
            // The window system may have lost the picture, so the whole window is painted, without
            // running the client first.
            case QEvent::Expose: present(QRect({}, size())); return true;
            case QEvent::InputMethodQuery:
                answer(*static_cast<QInputMethodQueryEvent*>(event));
                return true;
            default: break;
        }
        if (!deliver(*event)) return QWindow::event(event);
        // Input is drawn at once, whatever the frame rate.
        alarm.start(0);
        return true;
    }

    bool deliver(QEvent& event) {
        using enum PointerInput::Action;
        switch (event.type()) {
            case QEvent::MouseButtonPress: return point(press, static_cast<QMouseEvent&>(event));
            case QEvent::MouseButtonRelease:
                return point(release, static_cast<QMouseEvent&>(event));
            case QEvent::MouseMove: return point(move, static_cast<QMouseEvent&>(event));
            case QEvent::Leave: client->pointer({leave, {}}); return true;
            case QEvent::Wheel: {
                const auto& turn = static_cast<QWheelEvent&>(event);
                // Qt counts in eighths of a degree, and a common wheel notch is 15 degrees, or
                // 120: one notch gives 1.0, and a fine step of 30 gives 0.25.
                client->pointer({wheel, pixelOf(turn), turn.angleDelta().y() / 120.0});
                return true;
            }
            case QEvent::KeyPress: {
                const auto& pressed = static_cast<QKeyEvent&>(event);
                // One press can give both a code and text: A gives 65 and then "a". Backspace
                // gives just a code, since its text is a control character and not printable.
                if (const int code = codeOf(pressed.key())) client->keyDown(code);
                const QString typed = pressed.text();
                if (!typed.isEmpty() && typed[0].isPrint()) client->text({typed.toStdString(), ""});
                return true;
            }
            case QEvent::InputMethod: {
                const auto& input = static_cast<QInputMethodEvent&>(event);
                // The committed text is final; the preedit text is still being composed and may be
                // replaced by the next event.
                client->text(
                    {input.commitString().toStdString(), input.preeditString().toStdString()});
                return true;
            }
            // Qt turns a touch that is not accepted into mouse events.
            default: return false;
        }
    }

    bool point(PointerInput::Action action, const QMouseEvent& event) {
        // A move reports no button of its own, so it is exempt from the test. Other buttons return
        // false and fall through to Qt without a wake.
        if (action != PointerInput::Action::move && event.button() != Qt::LeftButton) return false;
        client->pointer({action, pixelOf(event)});
        return true;
    }

    Point pixelOf(const QSinglePointEvent& event) const {
        // Qt gives positions in device-independent points. At a ratio of 2, (10.5, 20) becomes
        // pixel (21, 40).
        const QPointF at = event.position() * devicePixelRatio();
        return {at.x(), at.y()};
    }

    void answer(QInputMethodQueryEvent& query) const {
        query.setValue(Qt::ImEnabled, keyboard.has_value());
        if (keyboard) {
            query.setValue(Qt::ImHints, hintsOf(*keyboard).toInt());
            query.setValue(Qt::ImEnterKeyType, enterKeyOf(keyboard->returnKey));
        }
        query.accept();
    }

    void wake() {
        const auto began = std::chrono::steady_clock::now();
        // Rounded up, so 16.2 ms waits 17 ms: rounding down would wake too early, with nothing due
        // yet. Starting the timer before drawing lets the time spent on drawing count towards the
        // wait.
        alarm.start(std::chrono::ceil<std::chrono::milliseconds>(client->run()));
        const bool drew = present({});
        if (frames.on()) {
            const auto took = std::chrono::steady_clock::now() - began;
            // The duration comes from the steady clock, which adjustments of the system time do
            // not disturb; the starting moment is worked back from it.
            frames.add(std::chrono::system_clock::now() - took, took, client->frameRate(), drew);
        }
        const auto shape = client->wantsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (cursor().shape() != shape) setCursor(shape);
        // The new value is stored before the keyboard is shown or hidden. When the client has
        // stopped asking for it, the visibility handler therefore finds no keyboard and does not
        // report this as the user's doing.
        if (const auto wanted = client->keyboard(); std::exchange(keyboard, wanted) != wanted) {
            // Makes Qt query the hints afresh; answer() reads them from the member just updated.
            QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
            QGuiApplication::inputMethod()->setVisible(keyboard.has_value());
        }
    }

    /// Whether anything was drawn.
    bool present(QRegion region) {
        // The client is not asked for its changes while nothing can be seen; the expose event that
        // follows paints everything.
        if (!isExposed()) return false;
        if (store.size() != size()) {
            // The old contents cannot be relied on after a resize, so the whole window is drawn.
            store.resize(size());
            region = QRect({}, size());
        }
        const double ratio = devicePixelRatio();
        const QSize pixels = size() * ratio;
        const auto toPoints = QTransform::fromScale(1 / ratio, 1 / ratio);
        for (const QRect& changed : client->changes({pixels.width(), pixels.height()})) {
            // Rounded outwards so that no changed pixel is left out: at a ratio of 1.5, pixels 1
            // to 5 are points 0.67 to 3.33, and become 0 to 4.
            region += toPoints.mapRect(QRectF(changed)).toAlignedRect();
        }
        if (region.isEmpty()) return false;

        store.beginPaint(region);
        {
            // The inner block ends the painter before endPaint(), as the backing store requires.
            QPainter painter(store.paintDevice());
            painter.setTransform(toPoints);
            // The region is in points, while the client draws in pixels, hence the inverse
            // transform.
            client->paint(painter, toPoints.inverted().map(region));
        }
        store.endPaint();
        store.flush(region);
        return true;
    }

    // Belongs to the Window, which declares it before the surface, so it is destroyed after it.
    Signal<>& closeRequested;
    WindowClient* client = nullptr;
    QBackingStore store{this};
    QTimer alarm;
    // What the client wanted at the last wake; empty while no text is being typed.
    std::optional<Keyboard> keyboard;
    FrameLog frames;
};

Window::Window(const std::string& title, PixelSize size)
    : surface(std::make_unique<Surface>(closeRequested)) {
    surface->setTitle(QString::fromStdString(title));
    surface->resize(size.width, size.height);
}

// Defined here because Surface must be a complete type to be deleted.
Window::~Window() = default;

void Window::run(WindowClient& client) {
    // Attached before the window is shown, so that the first expose event already finds a client
    // to paint.
    surface->attach(&client);
    surface->setVisible(true);
    surface->requestActivate();
    Runtime::run();
    // Later events must not reach the client, which need not outlive this call.
    surface->attach(nullptr);
}

void Window::showFullScreen() {
    // A kiosk may have no window manager to do the resizing.
    surface->setGeometry(surface->screen()->geometry());
    surface->setWindowStates(Qt::WindowFullScreen);
}

}  // namespace vovo
