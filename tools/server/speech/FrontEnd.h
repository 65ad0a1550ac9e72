// Turns an utterance into the cepstra that the acoustic model reads, as if an adult had spoken.
#pragma once

#include <sphinxbase/fe.h>

#include <array>
#include <memory>
#include <vector>

#include "server/speech/Recording.h"

namespace vovo {

using Cepstrum = std::array<float, 13>;

/// The form in which the library takes and gives cepstra.
std::vector<float*> rowsOf(std::vector<Cepstrum>& cepstra);

class FrontEnd {
public:
    /// Divides every frequency by `voiceScale` and keeps the pace. Changes the settings' frame
    /// rate.
    FrontEnd(cmd_ln_t& settings, double voiceScale);

    /// One cepstrum for every 10 ms.
    std::vector<Cepstrum> analyse(const Recording& utterance);

private:
    int rate;
    std::unique_ptr<fe_t, int (*)(fe_t*)> analyser{nullptr, fe_free};
};

}  // namespace vovo
