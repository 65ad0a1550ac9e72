// What the content server's login page says about an ID.
#pragma once

#include "core/SessionState.h"
#include "platform/Xml.h"

namespace vovo {

enum class LoginStatus { OPEN, ABORT, IP_NOT_MACTH, ID_ENCORRECT, NOB };

constexpr auto textsOf(LoginStatus) {
    return std::array{"OPEN", "ABORT", "IP_NOT_MACTH", "ID_ENCORRECT", "NOB"};
}

struct LoginReply {
    LoginStatus status{};
    std::string id;
    OrgType orgType{};
    std::string userType;
    /// Nothing for a grade that this version does not know.
    std::optional<GradeType> gradeType;
    /// Of the kindergarten levels, from 0 to 12.
    std::map<Level, int> level_limit;

    /// A reply without a known status is a failure. Its reason quotes nothing of the reply.
    static Result<LoginReply> read(std::string_view text);
};

}  // namespace vovo
