#include "platform/Transport.h"

#include <fmt/core.h>

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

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

/// One HTTP exchange. It lives in the connections of its reply.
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

    // Deleting the reply closes its connection; aborting it inside one of its signals is unsafe.
    void drop() {
        over = true;
        if (reply) reply->deleteLater();
    }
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
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [exchange] { exchange->read(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [exchange] {
        exchange->read();
        exchange->end(outcomeOf(*exchange->reply));
    });
    return Handle([weak = std::weak_ptr(exchange)] {
        if (const auto alive = weak.lock()) alive->drop();
    });
}

}  // namespace vovo
