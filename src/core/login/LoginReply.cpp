#include "core/login/LoginReply.h"

#include <algorithm>

#include "platform/Text.h"

namespace vovo {

Result<LoginReply> LoginReply::read(std::string_view text) {
    const auto root = parseXml(text);
    if (!root) return Failure{"the reply is not well-formed XML"};
    const auto status = fromString<LoginStatus>(root->textOf("status"));
    if (!status) return Failure{"the reply has no known status"};

    const std::string grade = root->textOf("grade_type");
    LoginReply reply{
        .status = *status,
        .id = root->textOf("id"),
        .orgType = fromString<OrgType>(root->textOf("org_type")).value_or(OrgType::group),
        .userType = root->textOf("user_type"),
        .gradeType = grade.empty() ? GradeType::KIDS : fromString<GradeType>(grade),
        .level_limit = {},
    };
    for (const Level level : {Level{1}, Level{2}, Level{3}, Level{4}}) {
        const int months = toInt(root->textOf("level_" + toString(level))).value_or(0);
        reply.level_limit[level] = std::clamp(months, 0, 12);
    }
    return reply;
}

}  // namespace vovo
