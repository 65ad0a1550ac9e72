#include "platform/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRunnable>
#include <QThreadPool>

namespace vovo {
namespace {

/// Made whole before it is handed over, so that the thread that runs it first reads nothing but
/// the address it was handed.
class Job final : public QRunnable {
public:
    Job(QThreadPool& pool, std::function<void()> work) : pool(pool), work(std::move(work)) {}
    /// Also where the pool drops it unrun.
    ~Job() override { takingOver(this); }

    void run() override {
        takingOver(this);
        work();
        handingOver(&pool);
    }

private:
    QThreadPool& pool;
    std::function<void()> work;
};

class Letter final : public QEvent {
public:
    static constexpr auto type = QEvent::User;

    explicit Letter(std::function<void()> call) : QEvent(type), call(std::move(call)) {}
    /// Also where it is dropped unopened.
    ~Letter() override { takingOver(this); }

    void open() { call(); }

private:
    std::function<void()> call;
};

}  // namespace

void startOn(QThreadPool& pool, std::function<void()> work) {
    auto* job = new Job(pool, std::move(work));
    handingOver(job);
    pool.start(job);
}

void waitForAll(QThreadPool& pool) {
    pool.waitForDone();
    takingOver(&pool);
}

class Mailbox::Receiver final : public QObject {
public:
    bool event(QEvent* event) override {
        takingOver(event);
        if (event->type() != Letter::type) return QObject::event(event);
        static_cast<Letter*>(event)->open();
        return true;
    }
};

Mailbox::Mailbox() : receiver(std::make_unique<Receiver>()) {}

Mailbox::~Mailbox() = default;

void Mailbox::send(std::function<void()> call) {
    auto* letter = new Letter(std::move(call));
    handingOver(letter);
    QCoreApplication::postEvent(receiver.get(), letter);
}

}  // namespace vovo
