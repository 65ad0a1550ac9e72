// The real transport, made repeatable, with faults on demand.
#pragma once

#include <list>
#include <optional>

#include "platform/Transport.h"

namespace vovo {

/// What happens to a request. The default is nothing.
struct Fault {
    /// On the virtual clock, before the first byte.
    Time delay{};
    /// It fails as a lost connection does.
    bool fail = false;
    /// This comes instead of the real reply.
    std::optional<Bytes> reply{};
    /// Only this share of the reply comes, and the transfer seems to end well.
    std::optional<double> cutTo{};
    /// Bytes throughout the reply are changed.
    bool garble = false;
    /// The rest of the reply comes `stall` after this share of it.
    double stallAt = 0.5;
    Time stall{};
};

/// Requests are carried out one at a time, in order, while the clock stands still.
class ScriptedTransport final : public Transport {
public:
    ScriptedTransport(const Folders& folders, const Clock& clock)
        : clock(clock), real(folders, workers) {}

    Handle fetch(const Request& request, Receiver receiver) override;

    /// Every later request whose address contains `part` suffers `fault`. The latest rule wins.
    void inject(std::string part, Fault fault);
    void clearFaults() { rules.clear(); }
    /// Asked about each request that no rule covers.
    std::function<Fault(const Request&)> chooseFault;

    /// Every request so far.
    std::vector<Request> requests;

    /// Carries out the next thing that is due; false if there is none.
    bool runOne();

private:
    struct Transfer {
        Request request;
        Receiver receiver;
        Fault fault;
        Time due;
        std::optional<Result<Bytes>> reply{};
        std::size_t sent = 0;
        bool over = false;
    };

    Fault faultFor(const Request& request) const;
    Result<Bytes> replyTo(const Request& request, const Fault& fault);
    Result<Bytes> fetchWhole(const Request& request);

    const Clock& clock;
    TurnWorkers workers;
    NetworkTransport real;
    std::list<std::pair<std::string, Fault>> rules;
    std::list<std::shared_ptr<Transfer>> transfers;
};

}  // namespace vovo
