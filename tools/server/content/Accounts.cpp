/*
 * Reads the accounts once, at construction, into a map keyed by ID, and answers each login from
 * that map as a small XML document. The constructor throws on the first faulty entry, so an object
 * that exists holds only entries that passed its checks. loginReply() starts from a blank account
 * and copies in what the caller may learn, so refusals and successes share one layout. The map
 * does not change afterwards, so concurrent logins need no lock.
 */
#include "server/content/Accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace vovo {
namespace {

constexpr int wholeYear = 12;

std::string levelName(size_t index) {
    return fmt::format("level_{}", index + 1);
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), parsed.description()));
    }
    for (const pugi::xml_node node : document.document_element().children("account")) {
        // By its number, since an ID is all it takes to log in and must stay out of logs.
        const auto fault = [&](std::string_view what) {
            // Earlier entries were all added, or the constructor had thrown, so with two stored
            // this is account 3.
            return std::runtime_error(
                fmt::format("{}: account {} {}", file.string(), accounts.size() + 1, what));
        };
        Account account{.status = node.attribute("status").as_string("OPEN"),
                        .address = node.attribute("address").as_string(),
                        .orgType = node.attribute("org_type").as_string("group"),
                        .userType = node.attribute("user_type").as_string("school"),
                        .gradeType = node.attribute("grade_type").as_string("ALL")};
        for (size_t level = 0; level < account.openMonths.size(); ++level) {
            // A missing attribute counts as 12, the whole year; one that is no number reads as 0.
            account.openMonths[level] = node.attribute(levelName(level).c_str()).as_int(wholeYear);
        }
        if (account.status != "OPEN" && account.status != "ABORT" && account.status != "NOB") {
            throw fault("has an unknown status");
        }
        const std::string id = node.attribute("id").as_string();
        if (id.empty() || !accounts.emplace(id, account).second) throw fault("needs its own id");
    }
}

std::string Accounts::loginReply(const std::string& id, const std::string& address) const {
    // A refusal tells nothing about the account but its status.
    Account told{.status = "ID_ENCORRECT"};
    if (const auto found = accounts.find(id); found != accounts.end()) {
        const Account& account = found->second;
        // The address is tested before the status, so a caller from elsewhere does not learn that
        // an account is ABORT or NOB.
        if (!account.address.empty() && account.address != address) {
            told.status = "IP_NOT_MACTH";
        } else if (account.status != "OPEN") {
            told.status = account.status;
        } else {
            told = account;
        }
    }

    pugi::xml_document document;
    pugi::xml_node login = document.append_child("login");
    login.append_child("status").text() = told.status.c_str();
    login.append_child("id").text() = told.status == "OPEN" ? id.c_str() : "";
    login.append_child("org_type").text() = told.orgType.c_str();
    login.append_child("user_type").text() = told.userType.c_str();
    login.append_child("grade_type").text() = told.gradeType.c_str();
    // The lowest level decides: 12, 12, 3, 12 gives 0. A refusal keeps its zeros and so gives 0
    // too.
    login.append_child("all").text() = std::ranges::min(told.openMonths) >= wholeYear ? 1 : 0;
    for (size_t level = 0; level < told.openMonths.size(); ++level) {
        login.append_child(levelName(level).c_str()).text() = told.openMonths[level];
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace vovo
