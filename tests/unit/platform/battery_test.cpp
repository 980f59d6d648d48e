// The battery charge read from a power-supply directory laid out as the
// kernel does: one directory per supply with its "type" and "capacity".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/battery.h"

namespace kiv::platform {
namespace {

namespace fs = std::filesystem;

// One supply directory. Each non-null field is written as a file of that name, followed by a
// newline.
struct Supply {
    const char* name;
    const char* type;       // nullptr: no type file
    const char* capacity;   // nullptr: no capacity file
    const char* scope = nullptr;   // "Device" for a peripheral's own battery
};

class PowerSupplies : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name go into the directory name, so separate runs and
        // separate tests use different directories.
        root_ = fs::temp_directory_path() / ("kiv-battery-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left at this path by an earlier run with the same seed and test name.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Rebuilds the whole tree on each call, so one case never sees supplies laid out for an
    // earlier case. Returns the root path to pass to batteryPercent.
    std::string lay(const std::vector<Supply>& supplies) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const Supply& s : supplies) {
            fs::create_directories(root_ / s.name);
            if (s.type) std::ofstream(root_ / s.name / "type") << s.type << "\n";
            if (s.capacity) std::ofstream(root_ / s.name / "capacity") << s.capacity << "\n";
            if (s.scope) std::ofstream(root_ / s.name / "scope") << s.scope << "\n";
        }
        return root_.string();
    }

    fs::path root_;
};

// The result is -1 when no battery qualifies. "first by name" lays BAT1 first yet expects BAT0's
// 80. Capacities that cannot be parsed or lie outside 0 to 100 are skipped, as is a battery whose
// scope is "Device".
TEST_F(PowerSupplies, ChargeOfTheFirstUsableBattery) {
    struct Case {
        const char* what;
        std::vector<Supply> supplies;
        int percent;
    };
    const Case cases[] = {
        {"no supplies", {}, -1},
        {"mains only", {{"AC", "Mains", nullptr}}, -1},
        {"one battery", {{"AC", "Mains", nullptr}, {"BAT0", "Battery", "57"}}, 57},
        {"full and empty", {{"BAT0", "Battery", "100"}}, 100},
        {"empty", {{"BAT0", "Battery", "0"}}, 0},
        {"first by name", {{"BAT1", "Battery", "20"}, {"BAT0", "Battery", "80"}}, 80},
        {"unreadable capacity skipped", {{"BAT0", "Battery", "n/a"}, {"BAT1", "Battery", "33"}}, 33},
        {"out of range skipped", {{"BAT0", "Battery", "150"}, {"BAT1", "Battery", "-5"}}, -1},
        {"battery without capacity", {{"BAT0", "Battery", nullptr}}, -1},
        {"a mouse's battery is not the machine's", {{"hidpp_battery_0", "Battery", "64", "Device"}}, -1},
        {"system scope counts", {{"BAT0", "Battery", "64", "System"}}, 64},
    };
    for (const Case& c : cases) EXPECT_EQ(batteryPercent(lay(c.supplies)), c.percent) << c.what;
}

TEST_F(PowerSupplies, MissingDirectoryMeansNoBattery) {
    // A root that does not exist gives -1, the same answer as a root with no battery in it.
    EXPECT_EQ(batteryPercent((root_ / "absent").string()), -1);
}

}  // namespace
}  // namespace kiv::platform
