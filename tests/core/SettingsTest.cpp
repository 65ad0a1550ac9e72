/*
 * Checks how start-up settings are read from a list of KEY=VALUE texts: either the whole list
 * gives a settings object, or the read fails with a reason that names the problem.
 */
#include "app/Settings.h"

#include "support/Expect.h"

namespace vovo {
namespace {

// The second orgMode is empty and takes the value back to none. Only the first equals sign divides
// key from value, so CID keeps "a=b", and the closing slash of an address is dropped.
TEST(Settings, TheLastAssignmentHolds) {
    const auto settings =
        Settings::read(std::vector<std::string>{"orgMode=ACA", "orgMode=", "vieMode=VIE", "CID=a=b",
                                                "voiceIP=http://host:8080/", "seed=7"});
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settings->configuration.orgMode, OrgMode::none);
    EXPECT_EQ(settings->configuration.vieMode, VieMode::VIE);
    EXPECT_EQ(settings->configuration.CID, "a=b");
    EXPECT_EQ(settings->configuration.voiceIP, "http://host:8080");
    EXPECT_EQ(settings->seed, 7U);
}

// Each bad text is read by itself, so its reason cannot come from another entry. Only a telling
// part of the reason is compared, which leaves the rest of the wording free.
TEST(Settings, ABadAssignmentIsRefusedWithItsReason) {
    for (const auto& [assignment, reason] : {
             std::pair{"orgMode", "KEY=VALUE"},
             {"colour=red", "known key"},
             {"productType=BtoD", "\"BtoB_device\", \"BtoB_online\""},
             {"contentServer=/etc", "contentServer must be an HTTP address"},
             {"movieKey=", "movieKey"},
             {"seed=one", "whole number"},
         }) {
        const auto settings = Settings::read(std::vector<std::string>{assignment});
        ASSERT_FALSE(ok(settings)) << assignment;
        EXPECT_THAT(settings.reason(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace vovo
