/*
 * Queues each request with its fault and a due time on the virtual clock, and does no work until
 * it is asked for the next step. The first step for a transfer obtains the whole reply, with the
 * fault worked into it. That step and later ones hand the bytes to the receiver, and a last one
 * reports the end.
 */
#include "rig/ScriptedTransport.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/Text.h"

namespace vovo {
namespace {

std::size_t shareOf(const Bytes& bytes, double share) {
    return static_cast<std::size_t>(static_cast<double>(bytes.size()) * share);
}

}  // namespace

Handle ScriptedTransport::fetch(const Request& request, Receiver receiver) {
    requests.push_back(request);
    const Fault fault = faultFor(request);
    transfers.push_back(std::make_shared<Transfer>(
        Transfer{request, std::move(receiver), fault, clock.now() + fault.delay}));
    // Cancelling only marks the transfer, and runOne() drops it later. The weak pointer makes a
    // handle that outlives its transfer do nothing.
    return Handle([weak = std::weak_ptr(transfers.back())] {
        if (const auto transfer = weak.lock()) transfer->over = true;
    });
}

void ScriptedTransport::inject(std::string part, Fault fault) {
    // New rules go to the front, where faultFor() finds them first.
    rules.emplace_front(std::move(part), std::move(fault));
}

Fault ScriptedTransport::faultFor(const Request& request) const {
    for (const auto& [part, fault] : rules) {
        if (contains(request.address, part)) return fault;
    }
    return chooseFault ? chooseFault(request) : Fault{};
}

bool ScriptedTransport::runOne() {
    transfers.remove_if([](const auto& transfer) { return transfer->over; });
    const auto next = std::ranges::find_if(
        transfers, [this](const auto& transfer) { return transfer->due <= clock.now(); });
    if (next == transfers.end()) return false;

    // This copy keeps the transfer alive even if the receiver's calls lead to its removal from the
    // list.
    const std::shared_ptr<Transfer> transfer = *next;
    auto& [request, receiver, fault, due, reply, sent, over] = *transfer;
    // Only the first step can stall. With 1000 bytes, a share of 0.5 and a stall of 2 s, it sends
    // 500 bytes, the next step sends the other 500 two seconds later, and a third reports the end.
    const bool stalls = !reply && fault.stall > Time{};
    if (!reply) reply = replyTo(request, fault);
    if (!*reply || (sent == (*reply)->size() && !stalls)) {
        // Marked before the call, so that nothing the receiver does can end it twice.
        over = true;
        receiver.onEnd(*reply ? Result<>() : reply->failure());
        return true;
    }
    const Bytes& whole = **reply;
    const std::size_t from = std::exchange(sent, shareOf(whole, stalls ? fault.stallAt : 1));
    if (stalls) due = clock.now() + fault.stall;
    receiver.onData(whole.substr(from, sent - from), whole.size());
    return true;
}

Result<Bytes> ScriptedTransport::replyTo(const Request& request, const Fault& fault) {
    if (fault.fail) return Failure{"the connection was lost"};
    Result<Bytes> reply = fault.reply ? *fault.reply : fetchWhole(request);
    if (!reply) return reply;
    if (fault.cutTo) reply->resize(shareOf(*reply, *fault.cutTo));
    if (fault.garble) {
        // Spreads about 64 changes over the reply: 6400 bytes give a step of 101, starting at byte
        // 50. The added 1 keeps the step above zero for replies shorter than 64 bytes.
        const std::size_t step = reply->size() / 64 + 1;
        for (std::size_t at = step / 2; at < reply->size(); at += step) (*reply)[at] ^= 0x5A;
    }
    return reply;
}

Result<Bytes> ScriptedTransport::fetchWhole(const Request& request) {
    Bytes whole;
    std::optional<Result<>> outcome;
    const Handle transfer =
        real.fetch(request, {[&whole](const Bytes& chunk, std::size_t) { whole += chunk; },
                             [&outcome](const Result<>& end) { outcome = end; }});
    // The callbacks write to locals of this function, so it must not return before the transfer
    // has ended.
    while (!outcome) {
        if (!workers.runOne()) Runtime::waitForEvents();
    }
    if (!*outcome) return outcome->failure();
    return whole;
}

}  // namespace vovo
