// The usage and the version line.
#include "startup/launcher_texts.h"

#include "startup/kiv_version.h"

namespace kiv {

// The whole usage is returned as one string so the caller chooses the stream; the default sizes it
// names (32m heap, 100000-byte stack) are literal text here, not read from any option value.
std::string launcherUsageText() {
    return "Usage: kiv [options] <mainclass> [args...]\n"
           "           (to run the main method of a class)\n"
           "   or  kiv [options] -jar <jarfile> [args...]\n"
           "           (to run the Main-Class of a jar file)\n"
           "   or  kiv [options] <file.class> [args...]\n"
           "           (to run the class in that file; its package root joins the class path)\n"
           "   or  kiv [options] <app.kiv> [args...]\n"
           "           (to run an application image with a run entry)\n"
           "\n"
           "Options:\n"
           "  -cp, -classpath <path>  directories, .jar/.zip files and .kiv images, separated by ':'\n"
           "                          (without one: $CLASSPATH, else the current directory)\n"
           "  -D<name>=<value>        set a system property\n"
           "  -Xmx<size>, -Xmx <size> maximum heap size (k, m, g suffixes; default 32m)\n"
           "  -Xms<size>, -Xms <size> initial heap size\n"
           "  -Xss<size>, -Xss <size> interpreter stack size of each thread (default 100000 bytes)\n"
           "  -version                print the version and exit\n"
           "  -showversion            print the version and continue\n"
           "  -help, -?, --help       print this help and exit\n"
           "Arguments after the main class go to the program unchanged.\n"
           "Environment: KIV_DEBUG=stderr or KIV_DEBUG=<file> shows the VM's debug output.\n";
}

// Built anew at each call; the std::string on the left makes every + an append, so KIV_VERSION and
// JAVA_SPECIFICATION_VERSION must each be text that can be appended to a std::string.
std::string launcherVersionLine() {
    return std::string("kiv version ") + KIV_VERSION + " (Java " + JAVA_SPECIFICATION_VERSION + ")\n";
}

}  // namespace kiv
