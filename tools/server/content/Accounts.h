// The accounts file, and the login page's answer from it.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace vovo {

class Accounts {
public:
    /// Throws std::runtime_error with the reason if the file is missing or faulty.
    explicit Accounts(const std::filesystem::path& file);

    /// The XML reply to a login with this ID from this network address.
    std::string loginReply(const std::string& id, const std::string& address) const;

private:
    struct Account {
        std::string status;
        /// The only address that it may log in from; any when empty.
        std::string address;
        std::string orgType;
        std::string userType;
        std::string gradeType;
        std::array<int, 4> openMonths{};
    };

    std::map<std::string, Account> accounts;
};

}  // namespace vovo
