#include "platform/Transport.h"

#include <fmt/core.h>

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "platform/HandOver.h"

namespace vovo {
namespace {

bool isHttp(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

QUrl urlOf(const Request& request) {
    const auto encoded = [](const std::string& text) {
        return QByteArray::fromStdString(text).toPercentEncoding("/");
    };
    const std::string& address = request.address;
    const auto pathStart = std::min(address.find('/', address.find("//") + 2), address.size());
    QByteArray url = QByteArray::fromStdString(address.substr(0, pathStart));
    url += encoded(address.substr(pathStart));
    char separator = '?';
    for (const auto& [key, value] : request.query) {
        url += std::exchange(separator, '&') + encoded(key) + '=' + encoded(value);
    }
    return QUrl::fromEncoded(url);
}

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Qt's own error texts quote the whole URL, query included.
Result<> outcomeOf(const QNetworkReply& reply) {
    const int status = statusOf(reply);
    if (status >= 300) return Failure{fmt::format("HTTP status {}", status)};
    switch (reply.error()) {
        case QNetworkReply::NoError: return {};
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError: return Failure{"the server fell silent"};
        default:
            return Failure{
                QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};
    }
}

/// One HTTP exchange. Its handle owns it.
struct Exchange {
    QPointer<QNetworkReply> reply;
    Receiver receiver;
    std::size_t received = 0;
    bool over = false;

    void read() {
        if (over || !reply->isReadable() || statusOf(*reply) >= 300) return;
        Bytes chunk = reply->readAll().toStdString();
        received += chunk.size();
        if (received > largestFile) return end(Failure{"the reply is too large"});
        const auto total = reply->header(QNetworkRequest::ContentLengthHeader).toULongLong();
        if (!chunk.empty()) receiver.onData(std::move(chunk), total);
    }

    void end(const Result<>& outcome) {
        if (over) return;
        drop();
        receiver.onEnd(outcome);
    }

    void finish() {
        read();
        end(outcomeOf(*reply));
    }

    // Deleting the reply closes its connection; aborting it inside one of its signals is unsafe.
    void drop() {
        over = true;
        if (reply) reply->deleteLater();
    }
};

/// What a connection to a signal of the reply holds. Qt may let go of it on its own network thread,
/// where it tidies the connections of a reply that has gone, so it owns nothing, and
/// ThreadSanitizer is told that all that was done with it on the main thread comes first.
class OnReply {
public:
    OnReply(std::weak_ptr<Exchange> exchange, void (Exchange::*call)())
        : exchange(std::move(exchange)), call(call) {}
    OnReply(const OnReply&) = default;
    OnReply(OnReply&&) = default;
    OnReply& operator=(const OnReply&) = delete;
    OnReply& operator=(OnReply&&) = delete;
    ~OnReply() { takingOver(&letGo); }

    void operator()() const {
        // The exchange stays whole while it is called, even if its handle is dropped meanwhile.
        if (const auto alive = exchange.lock()) (*alive.*call)();
        handingOver(&letGo);
    }

    /// Once they are connected.
    static void connected() { handingOver(&letGo); }

private:
    static inline const char letGo = 0;
    std::weak_ptr<Exchange> exchange;
    void (Exchange::*call)();
};

}  // namespace

struct NetworkTransport::Network {
    QNetworkAccessManager manager;
};

NetworkTransport::NetworkTransport(Folders folders, Workers& workers, Time patience)
    : folders(std::move(folders)), workers(workers), patience(patience) {}

NetworkTransport::~NetworkTransport() = default;

Handle NetworkTransport::fetch(const Request& request, Receiver receiver) {
    if (leavesItsFolder(request.address)) {
        return workers.run([] { return Result<>(Failure{"the name leads out of its folder"}); },
                           std::move(receiver.onEnd));
    }
    return isHttp(request.address) ? fetchHttp(request, std::move(receiver))
                                   : fetchFile(request.address, std::move(receiver));
}

Handle NetworkTransport::fetchFile(const std::string& address, Receiver receiver) {
    const auto reading = std::make_shared<Handle>();
    *reading = workers.run(
        [path = folders.resolve(address)] { return readFile(path); },
        [wanted = std::weak_ptr(reading), receiver = std::move(receiver)](Result<Bytes> contents) {
            if (!contents) return receiver.onEnd(contents.failure());
            const std::size_t total = contents->size();
            receiver.onData(std::move(*contents), total);
            if (!wanted.expired()) receiver.onEnd({});
        });
    return Handle([reading] { reading->cancel(); });
}

Handle NetworkTransport::fetchHttp(const Request& request, Receiver receiver) {
    // Made on first use, since a device product may never need it.
    if (!network) network = std::make_unique<Network>();

    QNetworkRequest outgoing(urlOf(request));
    outgoing.setTransferTimeout(static_cast<int>(toSeconds(patience) * 1000));
    QNetworkReply* reply = nullptr;
    if (request.body) {
        outgoing.setRawHeader("Content-Type", QByteArray::fromStdString(request.body->contentType));
        reply = network->manager.post(outgoing, QByteArray::fromStdString(request.body->bytes));
    } else {
        reply = network->manager.get(outgoing);
    }

    const auto exchange = std::make_shared<Exchange>(Exchange{reply, std::move(receiver)});
    QObject::connect(reply, &QNetworkReply::readyRead, reply, OnReply(exchange, &Exchange::read));
    QObject::connect(reply, &QNetworkReply::finished, reply, OnReply(exchange, &Exchange::finish));
    OnReply::connected();
    return Handle([exchange] { exchange->drop(); });
}

}  // namespace vovo
