// The three scoring addresses: checks an upload, has it scored and answers in XML.
#pragma once

#include <httplib.h>

#include <string>

#include "server/ServerOptions.h"
#include "server/speech/Scorer.h"

namespace vovo {

class SpeechScoringServer {
public:
    explicit SpeechScoringServer(const ServerOptions& options);

    void addRoutes(httplib::Server& http);

private:
    struct Service;

    void answer(const Service& service, const httplib::Request& request,
                httplib::Response& response);

    std::string CID;
    Scorer scorer;
};

}  // namespace vovo
