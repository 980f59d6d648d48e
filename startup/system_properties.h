// System properties: the launch facts the class library reads through
// java/lang/System.getSystemProperty, System.getAllProperties and
// kiv/sys/Vm.getNativeProperty.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv {

// The value of `key` in the launch properties table ("windows.version" from
// the device options, the "this.hybrid.*" facts); nothing for an empty or
// absent key.
std::optional<std::string> getSystemProperty(std::string_view key);

// For exactly "java.class.path" the class path text; nothing otherwise.
std::optional<std::string> getNativeProperty(std::string_view key);

// The facts the all-properties text is made of.
struct PropertyFacts {
    std::optional<std::string> classPath;     // when the class path has been set up
    std::string commandText;
    std::optional<std::string> exePath;       // host module's file, else the program's
    std::optional<std::string> thisKivPath;   // first image opened from the command line
};

// "|key=value" pieces in the class library's order.
std::string formatAllProperties(const PropertyFacts& facts);

// The platform and Java facts programs read as system properties (java.*,
// os.*, user.*, java.class.path with ":"), then the command line's -D
// properties in their order, as key/value pairs. Values may hold any
// character, which the "|"-separated all-properties text cannot carry.
std::vector<std::pair<std::string, std::string>> launchPropertyPairs();

// The all-properties text of this launch; sets up the class path first when
// that has not happened yet.
std::string allPropertiesText();

}  // namespace kiv
