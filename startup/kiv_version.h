// The version of kiv and of the Java platform it implements, as -version
// prints them and the java.* system properties report them.
#pragma once

namespace kiv {

constexpr const char* KIV_VERSION = "0.1.0";
// The class library offers the Java 8 API (with a few later conveniences).
constexpr const char* JAVA_SPECIFICATION_VERSION = "1.8";
constexpr const char* JAVA_VERSION = "1.8.0";

}  // namespace kiv
