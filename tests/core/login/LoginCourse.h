// What the tests of start-up and login do to the course.
#pragma once

#include "course/Course.h"

namespace vovo {

inline const std::string loginPage = "/solution/php/login_vovo.php";

/// Makes every request whose address contains `part` suffer `fault`, from the start on.
inline std::function<void(Driver&)> with(std::string part, Fault fault) {
    return [part = std::move(part), fault = std::move(fault)](Driver& driver) {
        driver.rig.transport.inject(part, fault);
    };
}

inline void logIn(Course& course, const std::string& id) {
    course.run("type " + id + "\nkey 13");
}

inline bool shows(Course& course, const std::string& path) {
    return course.get(path + ".visible") == "true";
}

/// The picture of the alert that is showing, or 0.
inline int alertPicture(Course& course) {
    return shows(course, "alert_pop_mc") ? std::stoi(course.get("alert_pop_mc.pop_mc_ID.frame"))
                                         : 0;
}

/// The queries with which the server was asked for that page, as they were sent.
inline std::vector<std::string> queries(const Course& course, const std::string& page) {
    std::vector<std::string> found;
    for (const ReceivedRequest& request : course.driver.server->requests()) {
        if (request.path == page) found.push_back(split(request.target, "?").back());
    }
    return found;
}

}  // namespace vovo
