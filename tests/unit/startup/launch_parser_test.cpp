// The launch-option parser against a recording environment: option values,
// ordering rules between options, main class and program arguments, images
// with run entries, ".class" files, jars and the steps that complete a launch.
#include <gtest/gtest.h>

#include "startup/launch_parser.h"
#include "startup/vm_flags.h"
#include "tests/unit/startup/fake_launch_environment.h"

namespace kiv {
namespace {

using testing::FakeLaunchEnvironment;
using Args = std::vector<std::string>;

// Runs parseLaunchOptions into fresh options against the caller's environment, so the test can
// read the environment's recorded events, errors and class-path additions afterwards; the outcome
// is copied out only when a pointer is given.
LaunchOptions parse(const std::string& text, FakeLaunchEnvironment& env, LaunchOutcome* outcome = nullptr) {
    LaunchOptions options;
    LaunchOutcome result = parseLaunchOptions(text, options, env);
    if (outcome) *outcome = result;
    return options;
}

// Uses a throwaway default environment, for lines whose result does not depend on images, files,
// jars or recorded output.
LaunchOptions parse(const std::string& text) {
    FakeLaunchEnvironment env;
    return parse(text, env);
}

TEST(LaunchParser, MergedLinesFromTheDefaultCommandLine) {
    // The default line's class comes first: what follows belongs to the program.
    LaunchOptions plain = parse("kiv.ui.installer.Installer -Xmx 64M");
    EXPECT_EQ(plain.mainClassName, "kiv.ui.installer.Installer");
    EXPECT_EQ(plain.programArguments, (Args{"-Xmx", "64M"}));
    EXPECT_EQ(plain.maximumObjectMemoryBytes, 33554432);

    // Here -Xmx comes before the class and sets 67108864 bytes (64 × 1024 × 1024); the double
    // blank before the class name acts as one separator.
    LaunchOptions merged = parse("-Xmx 64M  kiv.ui.installer.Installer a b");
    EXPECT_EQ(merged.mainClassName, "kiv.ui.installer.Installer");
    EXPECT_EQ(merged.maximumObjectMemoryBytes, 67108864);
    EXPECT_EQ(merged.programArguments, (Args{"a", "b"}));
}

TEST(LaunchParser, MemorySizesHaveTheirFloorsAndOnlyRise) {
    const struct {
        const char* line;
        // A pointer to member lets one table check several int64_t fields through o.*c.field.
        int64_t LaunchOptions::*field;
        int64_t expected;
    } cases[] = {
        {"-Xmx 100 M", &LaunchOptions::maximumObjectMemoryBytes, 1024},
        {"-Xmx 2M M", &LaunchOptions::maximumObjectMemoryBytes, 2097152},
        {"-Xms 100 M", &LaunchOptions::initialObjectMemoryBytes, 1024},
        {"-Xms 1m M", &LaunchOptions::initialObjectMemoryBytes, 1048576},
        {"-t 10 M", &LaunchOptions::nativeRootStackBytes, 1000},
        {"-t 4K M", &LaunchOptions::nativeRootStackBytes, 4096},
        {"-t 12x M", &LaunchOptions::nativeRootStackBytes, 1000},
        {"-c 10 M", &LaunchOptions::classMemoryBytes, 500000},
        {"-c 1M M", &LaunchOptions::classMemoryBytes, 1048576},
        {"-cm 1M M", &LaunchOptions::classMemoryBytes, 1048576},
        // java's spellings: the size attached, with k, m or g.
        {"-Xmx64m M", &LaunchOptions::maximumObjectMemoryBytes, 67108864},
        {"-Xmx2g M", &LaunchOptions::maximumObjectMemoryBytes, int64_t(2) << 30},
        {"-Xms16M M", &LaunchOptions::initialObjectMemoryBytes, 16777216},
        {"-Xss2m M", &LaunchOptions::threadStackBytes, 2097152},
        {"-Xss 512k M", &LaunchOptions::threadStackBytes, 524288},
        {"M", &LaunchOptions::threadStackBytes, 100000},
    };
    // A bare number is raised to its floor: -Xmx 100 gives 1024, -t 10 gives 1000, -c 10 gives
    // 500000. "-t 12x" falls back to 1000 instead of being refused, unlike -Xmx12x in the refusal
    // test. A line without -Xss leaves threadStackBytes at 100000.
    for (const auto& c : cases) {
        LaunchOptions o = parse(c.line);
        EXPECT_EQ(o.*c.field, c.expected) << c.line;
        // Checking the class proves that each option took exactly one value and did not swallow M.
        EXPECT_EQ(o.mainClassName, "M") << c.line;
    }
}

// Each row gives the main class, which is StartKiv when none is named, and the arguments left
// after it; -Q and -+ are known options that take no value.
TEST(LaunchParser, WhereOptionParsingStops) {
    const struct {
        const char* line;
        const char* mainClass;
        Args programArguments;
    } cases[] = {
        {"", "StartKiv", {}},
        {"Main a -b", "Main", {"a", "-b"}},
        // An option without a value works in last place too.
        {"-k", "StartKiv", {}},
        // Unknown options are ignored with their value (and a warning).
        {"-o", "StartKiv", {}},
        {"-o x", "StartKiv", {}},
        {"-o x Main a", "Main", {"a"}},
        {"-X y Main", "Main", {}},
        // "--" ends option parsing; after the main class it is the program's.
        {"-- Main a", "StartKiv", {"Main", "a"}},
        {"Main -- a", "Main", {"--", "a"}},
        {"Main -Xmx 1M", "Main", {"-Xmx", "1M"}},
        {"Main --help -version", "Main", {"--help", "-version"}},
        // "Kiv" is skipped wherever it stands before the main class.
        {"Kiv Main a", "Main", {"a"}},
        {"Main Kiv", "Main", {"Kiv"}},
        {"-Q -+ pkg.Main", "pkg.Main", {}},
    };
    for (const auto& c : cases) {
        LaunchOptions o = parse(c.line);
        EXPECT_EQ(o.mainClassName, c.mainClass) << c.line;
        EXPECT_EQ(o.programArguments, c.programArguments) << c.line;
    }
}

// commandText keeps the raw text, quotes included, from the first argument that is neither an
// option nor an option's value; with no such argument it is empty.
TEST(LaunchParser, CommandTextStartsAtTheFirstPlainArgument) {
    EXPECT_EQ(parse("-Xmx 1M \"my app\" x").commandText, "\"my app\" x");
    EXPECT_EQ(parse("-Xmx 1M").commandText, "");
}

// Presets such as -s, -p, -hpc, -n800 and -a set width and height together, while -w without -h
// leaves both at 0. softKeyBarHeight is -1 unless a preset follows an explicit size, and then it
// depends on preset and width: 640 with -s5 gives 52, 450 with -a gives 35, 400 with -a gives -1.
TEST(LaunchParser, SimulatedScreenAndSoftKeys) {
    const struct {
        const char* line;
        int width, height, softKeys;
    } cases[] = {
        {"-w 320 -h 240 M", 320, 240, -1},
        {"-h 240 -w 320 M", 320, 240, -1},
        {"-w 320 M", 0, 0, -1},
        {"-s M", 176, 220, -1},
        {"-sx M", 176, 220, -1},
        {"-s5 M", 240, 320, -1},
        {"-p M", 240, 320, -1},
        {"-hpc M", 640, 480, -1},
        {"-n800 M", 800, 480, -1},
        {"-n900 M", 800, 480, -1},
        {"-a M", 240, 240, -1},
        // A size given first is kept; the soft-key rule reads its width.
        {"-w 640 -h 480 -s5 M", 640, 480, 52},
        {"-w 450 -h 800 -a M", 450, 800, 35},
        {"-w 400 -h 800 -a M", 400, 800, -1},
        {"-w 350 -h 500 -p5 M", 350, 500, 35},
        {"-w 350 -h 500 -s6 M", 350, 500, -1},
    };
    for (const auto& c : cases) {
        LaunchOptions o = parse(c.line);
        EXPECT_EQ(o.simulatedWidth, c.width) << c.line;
        EXPECT_EQ(o.simulatedHeight, c.height) << c.line;
        EXPECT_EQ(o.softKeyBarHeight, c.softKeys) << c.line;
    }
}

// The hex values are the combined flags and window bits each preset sets; -s and -s6 set the same
// bits, -p5 adds bits to those of -p, and -acx sets none.
TEST(LaunchParser, DeviceFlagsAndWindowBits) {
    const struct {
        const char* line;
        uint32_t flags;
        uint8_t windowBits;
    } cases[] = {
        {"-f M", VM_FLAG_LOAD_FAKE_FILE, 0},
        {"-i M", VM_FLAG_SIP_DISABLED, 0},
        {"-k M", VM_FLAG_NO_KEYBOARD | VM_FLAG_NO_MOUSE_POINTER, 0},
        {"-m M", VM_FLAG_LOW_MEMORY, 0},
        {"-r M", VM_FLAG_IS_MOBILE, 0},
        {"-z M", VM_FLAG_IS_MONOCHROME, 0},
        {"-n M", VM_FLAG_NO_WINDOWS, 0},
        {"-hpc M", VM_FLAG_NO_MOUSE_POINTER, 0},
        {"-a M", 0xc01c0b0, 0x48},
        {"-acx M", 0, 0},
        {"-n770 M", 0x22000a0, 0},
        {"-n900 M", 0x2000a0, 0},
        {"-p M", 0x130, 0x20},
        {"-p5 M", 0x130 | 0x10080, 0x28},
        {"-s M", 0x9c0b0, 0x48},
        {"-s6 M", 0x9c0b0, 0x48},
        // Flags combine: a second option adds its bits to the first one's.
        {"-z -r M", VM_FLAG_IS_MONOCHROME | VM_FLAG_IS_MOBILE, 0},
        {"/z M", VM_FLAG_IS_MONOCHROME, 0},
    };
    for (const auto& c : cases) {
        LaunchOptions o = parse(c.line);
        EXPECT_EQ(o.vmFlags, c.flags) << c.line;
        EXPECT_EQ(o.windowOptionBits, c.windowBits) << c.line;
        // M must stay the class, so none of these flag options takes a value.
        EXPECT_EQ(o.mainClassName, "M") << c.line;
    }
    // -p also turns on simulateSip, which the flag table does not cover.
    EXPECT_TRUE(parse("-p M").simulateSip);
}

TEST(LaunchParser, TextValuedOptions) {
    FakeLaunchEnvironment env;
    // Each -dll value gains a ".dll" suffix and the values keep their order; -d sets the directory
    // and marks that it came from an option.
    LaunchOptions o = parse("-cp a:b -l de -dll net -dll gfx -R9 -d /app Main", env);
    EXPECT_EQ(o.classPathAddition, "a:b");
    EXPECT_EQ(o.defaultLanguage, "de");
    EXPECT_EQ(o.launchLibraries, (Args{"net.dll", "gfx.dll"}));
    EXPECT_EQ(o.screenRotation, 1);
    EXPECT_EQ(o.applicationDirectory, "/app");
    EXPECT_TRUE(o.applicationDirectoryFromOption);
    EXPECT_EQ(parse("-classpath c M").classPathAddition, "c");
    // -x takes a value, yet the directory comes out as "/host" rather than that value, so this
    // result depends on the environment, not the line.
    EXPECT_EQ(parse("-x anything M", env).applicationDirectory, "/host");
    // -p6 and -s5 each write a windows.version entry into the properties table.
    EXPECT_EQ(parse("-p6 M").properties.at("windows.version"), "mobile 6");
    EXPECT_EQ(parse("-s5 M").properties.at("windows.version"), "mobile 5");

    const struct {
        const char* option;
        int rotation;
    } rotations[] = {{"-R1", 2}, {"-R9", 1}, {"-R2", 3}, {"-R", 0}, {"-R7", 0}};
    for (const auto& r : rotations) EXPECT_EQ(parse(std::string(r.option) + " M").screenRotation, r.rotation) << r.option;
}

TEST(LaunchParser, ImageWithRunEntry) {
    FakeLaunchEnvironment env;
    // Only the run entry's first line, up to CR LF, is parsed as a launch line. The directory
    // comes from the image's stored path "/apps/app.kiv", while thisKivPath keeps the argument as
    // written.
    env.images["app.kiv"] = {"/apps/app.kiv", {{"app.run", "-cp x Main\r\nignored line"}}, 1};
    LaunchOptions o = parse("app.kiv", env);
    EXPECT_EQ(o.mainClassName, "Main");
    EXPECT_EQ(o.classPathAddition, "x");
    EXPECT_EQ(o.thisKivPath, "app.kiv");
    EXPECT_EQ(o.applicationDirectory, "/apps");
    // Images named as arguments are recorded as "open!" events, unlike the plain "open" events of
    // the default images.
    EXPECT_EQ(env.events, (Args{"open! app.kiv"}));
}

TEST(LaunchParser, RunEntryArgumentsCountOnlyForTheLastArgument) {
    FakeLaunchEnvironment env;
    env.images["app.kiv"] = {"app.kiv", {{"app.run", "Main q r"}}, 1};
    // As the last argument, the image's run line supplies both the class and its arguments q and
    // r; a path without a folder gives the directory "./".
    LaunchOptions last = parse("app.kiv", env);
    EXPECT_EQ(last.programArguments, (Args{"q", "r"}));
    EXPECT_EQ(last.applicationDirectory, "./");

    FakeLaunchEnvironment env2;
    // A fresh environment with the same image keeps the first parse's events from carrying over.
    env2.images["app.kiv"] = env.images["app.kiv"];
    // Arguments after the image replace the run line's q and r, while the run line still names the
    // class.
    LaunchOptions inner = parse("app.kiv a b", env2);
    EXPECT_EQ(inner.mainClassName, "Main");
    EXPECT_EQ(inner.programArguments, (Args{"a", "b"}));
}

TEST(LaunchParser, ImagesOpenOnceAndKeepTheFirstDirectory) {
    FakeLaunchEnvironment env;
    env.images["dir/app.kiv"] = {"dir/app.kiv", {}, 1};
    env.images["lib.KIV"] = {"/lib.KIV", {}, 1};
    LaunchOptions o = parse("dir/app.kiv other/APP.KIV xapp.kiv lib.KIV Main", env);
    // other/APP.KIV names an image already opened; xapp.kiv does not and is looked for.
    EXPECT_EQ(env.events, (Args{"open! dir/app.kiv", "open! xapp.kiv", "open! lib.KIV"}));
    // thisKivPath and the directory both come from the first image that opened; later images do
    // not replace them.
    EXPECT_EQ(o.thisKivPath, "dir/app.kiv");
    EXPECT_EQ(o.applicationDirectory, "dir");
    EXPECT_EQ(o.mainClassName, "Main");
    // An image after the main class is still opened.
    FakeLaunchEnvironment env2;
    env2.images["lib.KIV"] = env.images["lib.KIV"];
    // lib.KIV after Main is opened, not passed on, so only "a" remains; its stored path "/lib.KIV"
    // gives the directory "/".
    LaunchOptions after = parse("Main lib.KIV a", env2);
    EXPECT_EQ(after.programArguments, (Args{"a"}));
    EXPECT_EQ(after.applicationDirectory, "/");
}

TEST(LaunchParser, MissingImageChangesNothing) {
    FakeLaunchEnvironment env;
    // The open is still attempted and recorded, but on failure thisKivPath and the directory both
    // stay empty and test false.
    LaunchOptions o = parse("gone.kiv Main", env);
    EXPECT_EQ(env.events, (Args{"open! gone.kiv"}));
    EXPECT_FALSE(o.thisKivPath);
    EXPECT_FALSE(o.applicationDirectory);
}

TEST(LaunchParser, ClassFileArguments) {
    FakeLaunchEnvironment env;
    env.files["/w/classes/pkg/sub/Main.class"] = testing::classFileNamed("pkg/sub/Main");
    // The same class name sits in a folder that does not match it; bad.class holds only six bytes.
    env.files["/w/other/Main.class"] = testing::classFileNamed("pkg/sub/Main");
    env.files["/w/bad.class"] = {0xCA, 0xFE, 0xBA, 0xBE, 0, 0};

    // The class pkg/sub/Main matches the file's last three path parts, and stripping them gives
    // the class-path root /w/classes. Its parent /w becomes the directory.
    LaunchOptions o = parse("/w/classes/pkg/sub/Main.class a", env);
    EXPECT_EQ(o.mainClassName, "pkg/sub/Main");
    EXPECT_EQ(env.classPathAdditions, (Args{"/w/classes"}));
    EXPECT_EQ(o.applicationDirectory, "/w");
    EXPECT_EQ(o.programArguments, (Args{"a"}));

    // A class file counts as a given class path, as -jar does.
    EXPECT_TRUE(o.classPathGiven);

    // A package that does not match, a damaged or a missing file ends the
    // launch with one line naming the file.
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"/w/other/Main.class", "Error: /w/other/Main.class holds class pkg.sub.Main, which does not fit the file's folder and name\n"},
        {"/w/bad.class", "Error: /w/bad.class is not a valid class file\n"},
        {"/w/none.class", "Error: cannot read class file /w/none.class\n"},
    };
    for (const auto& c : refused) {
        // Each refusal works on a copy of the shared environment, so its error text starts empty
        // and nothing it records reaches the next case.
        FakeLaunchEnvironment bad = env;
        LaunchOutcome outcome;
        LaunchOptions skipped = parse(c.line, bad, &outcome);
        EXPECT_TRUE(outcome.quit) << c.line;
        EXPECT_EQ(outcome.exitStatus, 1) << c.line;
        // The message writes the class with dots (pkg.sub.Main), although the file names it with
        // slashes.
        EXPECT_EQ(bad.errors, c.error);
        EXPECT_FALSE(skipped.applicationDirectory) << c.line;
    }

    // -d fixes the ApplicationDirectory before the class file is met.
    LaunchOptions fixed = parse("-d /mine /w/classes/pkg/sub/Main.class", env);
    EXPECT_EQ(fixed.applicationDirectory, "/mine");
}

TEST(LaunchParser, JarManifestAndAppletCommandLine) {
    FakeLaunchEnvironment env;
    // The jar record holds the main class, an optional launch line and the class-path entries.
    env.jars["tool.jar"] = {std::string("a.Tool"), std::nullopt, {}};
    env.jars["applet.jar"] = {std::string("kiv.applet.KivApplet"), std::string("-Xmx 2M app.Main x y"), {}};

    LaunchOptions tool = parse("-jar tool.jar p", env);
    EXPECT_EQ(tool.mainClassName, "a.Tool");
    EXPECT_EQ(tool.programArguments, (Args{"p"}));

    // applet.jar's launch line is parsed: it sets a maximum of 2097152 bytes (2 MiB) and names
    // app.Main, replacing the jar's own main class.
    LaunchOptions applet = parse("-jar applet.jar", env);
    EXPECT_EQ(applet.mainClassName, "app.Main");
    EXPECT_EQ(applet.maximumObjectMemoryBytes, 2097152);
    EXPECT_EQ(applet.programArguments, (Args{"x", "y"}));

    // As with an image's run line, arguments after the jar replace the line's x and y, while the
    // class still comes from the line.
    LaunchOptions notLast = parse("-jar applet.jar q", env);
    EXPECT_EQ(notLast.mainClassName, "app.Main");
    EXPECT_EQ(notLast.programArguments, (Args{"q"}));

    // jarFile keeps the name as given, and a jar counts as a given class path.
    EXPECT_EQ(tool.jarFile, "tool.jar");
    EXPECT_TRUE(tool.classPathGiven);
}

TEST(LaunchParser, JarClassPathAndFailures) {
    FakeLaunchEnvironment env;
    env.jars["/apps/tool.jar"] = {std::string("a.Tool"), std::nullopt, {"lib/x.jar", "/opt/y.jar", "file:z"}};
    env.jars["plain.jar"] = {std::nullopt, std::nullopt, {}};
    // broken.jar exists as a two-byte file but is not listed as a jar, and it is reported as
    // corrupt, not missing.
    env.files["broken.jar"] = {'P', 'K'};
    LaunchOptions tool = parse("-jar /apps/tool.jar", env);
    // Entries resolve against the jar's folder /apps: "lib/x.jar" becomes /apps/lib/x.jar, the
    // absolute /opt/y.jar stays as it is, and "file:z" loses its prefix and becomes /apps/z.
    EXPECT_EQ(env.classPathAdditions, (Args{"/apps/lib/x.jar", "/opt/y.jar", "/apps/z"}));
    EXPECT_EQ(tool.mainClassName, "a.Tool");

    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"-jar none.jar M", "Error: Unable to access jarfile none.jar\n"},
        {"-jar broken.jar", "Error: Invalid or corrupt jarfile broken.jar\n"},
        {"-jar plain.jar", "no main manifest attribute, in plain.jar\n"},
    };
    // Each failure ends the launch with status 1 and one line on standard error. The class stays
    // StartKiv, so the M after none.jar is never taken.
    for (const auto& c : cases) {
        FakeLaunchEnvironment failing = env;
        LaunchOutcome outcome;
        LaunchOptions o = parse(c.line, failing, &outcome);
        EXPECT_TRUE(outcome.quit) << c.line;
        EXPECT_EQ(outcome.exitStatus, 1) << c.line;
        EXPECT_EQ(failing.errors, c.error) << c.line;
        EXPECT_EQ(o.mainClassName, "StartKiv") << c.line;
    }
}

// runLaunch does more than parse. A line that is exactly "--" or "-" is handed to a resident,
// recorded as "resident 1" or "resident 0"; a leading blank or any further argument makes it an
// ordinary launch whose last event is a boot.
TEST(LaunchParser, ResidentHandOver) {
    const struct {
        const char* line;
        bool handedOver;
        const char* event;
    } cases[] = {{"--", true, "resident 1"}, {"-", true, "resident 0"}, {" --", false, nullptr}, {"-- x", false, nullptr}};
    for (const auto& c : cases) {
        FakeLaunchEnvironment env;
        LaunchOutcome outcome;
        LaunchOptions options;
        outcome = runLaunch(c.line, options, env);
        EXPECT_EQ(outcome.handedToResident, c.handedOver) << c.line;
        if (c.handedOver) EXPECT_EQ(env.events, (Args{c.event})) << c.line;
        else EXPECT_EQ(env.events.back().rfind("boot", 0), 0u) << c.line;
    }
}

TEST(LaunchParser, ServerCommand) {
    FakeLaunchEnvironment env;
    env.serverOutcome = ServerCommandOutcome::STORED;
    // When the server reports STORED, "open" is sent with CR LF, and the program arguments become
    // the single "-servercommand"; the class still comes from the line.
    LaunchOptions stored = parse("-acommand open Main a", env);
    EXPECT_EQ(env.events, (Args{"server open\r\n"}));
    EXPECT_EQ(stored.programArguments, (Args{"-servercommand"}));
    EXPECT_EQ(stored.mainClassName, "Main");

    env.serverOutcome = ServerCommandOutcome::FAILED;
    // FAILED leaves the line's own arguments in place.
    EXPECT_EQ(parse("-acommand open Main a", env).programArguments, (Args{"a"}));

    FakeLaunchEnvironment sent;
    sent.serverOutcome = ServerCommandOutcome::SENT;
    LaunchOptions options;
    // SENT ends the launch right after the send: the only event is the server line, with no boot.
    LaunchOutcome outcome = runLaunch("-acommand open Main", options, sent);
    EXPECT_TRUE(outcome.quit);
    EXPECT_EQ(sent.events, (Args{"server open\r\n"}));
}

TEST(LaunchParser, CompletionStepsRunInOrder) {
    FakeLaunchEnvironment env;
    env.loadableLibraries = {"net.dll"};
    env.images["kiv.kiv"] = {"kiv.kiv", {}, 1};
    LaunchOptions options;
    runLaunch("-dll net -dll gone -Xms 64000 -t 2000 -c 600000 pkg.Main", options, env);
    // Order: each -dll library is tried, then the default images, then memory with the -t, -c and
    // -Xms values in that order, then the class path, the hybrid step and finally the boot. The
    // image search stops at kiv.kiv because that image exists.
    EXPECT_EQ(env.events, (Args{"library net.dll", "library gone.dll", "open kiv-application.kiv", "open kiv2.kiv",
                                "open kiv2-core.kiv", "open kiv.kiv", "memory 2000 600000 64000", "classpath",
                                "hybrid", "boot pkg.Main"}));
    // Libraries that did not load stay listed.
    EXPECT_EQ(options.launchLibraries, (Args{"gone.dll"}));
}

// present lists the images the environment holds and their format versions; tried lists, in order,
// the images openDefaultImages asked for.
TEST(LaunchParser, DefaultImagesFollowTheFormatVersion) {
    const struct {
        std::vector<std::pair<std::string, int>> present;   // image name, its version
        Args tried;
    } cases[] = {
        {{}, {"kiv-application.kiv", "kiv2.kiv", "kiv2-core.kiv", "kiv.kiv", "kiv-core.kiv"}},
        {{{"kiv2.kiv", 2}}, {"kiv-application.kiv", "kiv2.kiv"}},
        {{{"kiv2-core.kiv", 2}}, {"kiv-application.kiv", "kiv2.kiv", "kiv2-core.kiv"}},
        // A version-1 application image rules out the version-2 library.
        {{{"kiv-application.kiv", 1}, {"kiv2.kiv", 2}}, {"kiv-application.kiv", "kiv.kiv", "kiv-core.kiv"}},
        {{{"kiv-application.kiv", 2}, {"kiv.kiv", 1}}, {"kiv-application.kiv", "kiv2.kiv", "kiv2-core.kiv", "kiv.kiv"}},
    };
    // In every case the application image is tried first. The search ends at the first library
    // image found: with none present all five are tried, and kiv2-core.kiv is reached only after
    // kiv2.kiv is missing.
    for (const auto& c : cases) {
        FakeLaunchEnvironment env;
        for (const auto& [name, version] : c.present) env.images[name] = {name, {}, version};
        openDefaultImages(env);
        Args tried;
        // substr(5) drops the five-character "open " prefix from each event.
        for (const std::string& event : env.events) tried.push_back(event.substr(5));
        EXPECT_EQ(tried, c.tried);
    }
}

// imageDirectory drops the last path part. A file in the root keeps "/", a bare name gives "./",
// and backslashes separate like slashes.
TEST(LaunchParser, ImageDirectory) {
    EXPECT_EQ(imageDirectory("/a/b/app.kiv"), "/a/b");
    EXPECT_EQ(imageDirectory("/app.kiv"), "/");
    EXPECT_EQ(imageDirectory("app.kiv"), "./");
    EXPECT_EQ(imageDirectory("c:\\apps\\app.kiv"), "c:\\apps");
}

TEST(LaunchParser, JavaSpellingsBesideTheTable) {
    // -D splits at the first "=", -Dflag gives an empty value, repeated names stay in order, and a
    // -D after the class goes to the program.
    LaunchOptions o = parse("-Da=1 -Dempty= -Dflag -Dx=y=z -Da=2 -cp . M -Dnot=mine");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(o.commandLineProperties, (Pairs{{"a", "1"}, {"empty", ""}, {"flag", ""}, {"x", "y=z"}, {"a", "2"}}));
    EXPECT_EQ(o.mainClassName, "M");
    EXPECT_EQ(o.programArguments, (Args{"-Dnot=mine"}));

    // Usage and version end the launch with status 0 on the stream java uses.
    const struct {
        const char* line;
        bool toStdout;
        const char* starts;
    } finishing[] = {
        {"-help", true, "Usage: kiv"}, {"-?", true, "Usage: kiv"}, {"--help", true, "Usage: kiv"},
        {"-version M", false, "kiv version "}, {"--version", true, "kiv version "},
    };
    // -version writes to standard error, while --version and the help spellings write to standard
    // output. Each ends the launch with status 0, -version even with a class after it.
    for (const auto& c : finishing) {
        FakeLaunchEnvironment env;
        LaunchOutcome outcome;
        parse(c.line, env, &outcome);
        EXPECT_TRUE(outcome.quit) << c.line;
        EXPECT_EQ(outcome.exitStatus, 0) << c.line;
        const std::string& text = c.toStdout ? env.output : env.errors;
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.line << ": " << text;
        EXPECT_EQ((c.toStdout ? env.errors : env.output), "") << c.line;
    }

    FakeLaunchEnvironment shown;
    LaunchOutcome outcome;
    // -showversion writes the version to standard error, and the launch goes on.
    LaunchOptions goesOn = parse("-showversion M a", shown, &outcome);
    EXPECT_FALSE(outcome.quit);
    EXPECT_EQ(shown.errors.rfind("kiv version ", 0), 0u);
    EXPECT_EQ(goesOn.programArguments, (Args{"a"}));
}

// Zero, unparseable, overflowing (99999G) or badly suffixed sizes are refused with status 1, and
// the message quotes the option as written, blank included. "-Xss M" takes M as its value.
TEST(LaunchParser, SenselessValuesAreRefused) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"-Xmx 0 M", "Invalid maximum heap size: -Xmx 0"},
        {"-Xmx abc M", "Invalid maximum heap size: -Xmx abc"},
        {"-Xmx99999G M", "Invalid maximum heap size: -Xmx99999G"},
        {"-Xmx12x M", "Invalid maximum heap size: -Xmx12x"},
        {"-Xmx64mb M", "Invalid maximum heap size: -Xmx64mb"},
        {"-Xms0 M", "Invalid initial heap size: -Xms0"},
        {"-Xss M", "Invalid thread stack size: -Xss M"},
        {"-Xss-1 M", "Invalid thread stack size: -Xss-1"},
        {"-Xms16m -Xmx1m M", "Invalid maximum heap size: -Xmx1m is below the initial heap size -Xms16m"},
        {"-Xmx1m -Xms 16m M", "Invalid maximum heap size: -Xmx1m is below the initial heap size -Xms 16m"},
        // An option that needs a value and comes last.
        {"-Xmx", "kiv: option -Xmx needs a value"},
        {"-cp", "kiv: option -cp needs a value"},
        {"-jar", "kiv: option -jar needs a value"},
        {"-Xms1m -t", "kiv: option -t needs a value"},
        {"-D=x M", "Error: -D=x names no property (write -D<name>=<value>)"},
    };
    for (const auto& c : cases) {
        FakeLaunchEnvironment env;
        LaunchOutcome outcome;
        LaunchOptions o;
        // runLaunch is used so that each case also shows no boot follows a refusal; the maximum is
        // checked against the initial size whichever option comes first.
        outcome = runLaunch(c.line, o, env);
        EXPECT_TRUE(outcome.quit) << c.line;
        EXPECT_EQ(outcome.exitStatus, 1) << c.line;
        EXPECT_EQ(env.errors, std::string(c.error) + "\n") << c.line;
        // Nothing was booted.
        EXPECT_TRUE(env.events.empty() || env.events.back().rfind("boot", 0) != 0) << c.line;
    }
    // A larger initial heap alone raises the maximum, as before.
    EXPECT_EQ(parse("-Xms64m M").initialObjectMemoryBytes, 67108864);
}

// An unknown option takes the next argument as its value, so "-e M N" makes N the class, and warns
// once on standard error. -ea and -XX: options get a different warning and take no value.
TEST(LaunchParser, UnknownOptionsAreIgnoredVisibly) {
    const struct {
        const char* line;
        const char* warning;
        const char* mainClass;
    } cases[] = {
        {"-classpth . M", "kiv: ignoring unknown option -classpth (and its value .)\n", "M"},
        {"-e M N", "kiv: ignoring unknown option -e (and its value M)\n", "N"},
        {"-Xfoo bar M", "kiv: ignoring unknown option -Xfoo (and its value bar)\n", "M"},
        {"--cp x M", "kiv: ignoring unknown option --cp (and its value x)\n", "M"},
        {"-ea M", "kiv: ignoring option -ea (kiv does not support it)\n", "M"},
        {"-XX:+UseSerialGC M", "kiv: ignoring option -XX:+UseSerialGC (kiv does not support it)\n", "M"},
        {"-o", "kiv: ignoring unknown option -o\n", "StartKiv"},
        // Options the table knows stay silent.
        {"-b x -Q -cm 1M M", "", "M"},
    };
    for (const auto& c : cases) {
        FakeLaunchEnvironment env;
        LaunchOptions o = parse(c.line, env);
        EXPECT_EQ(env.errors, c.warning) << c.line;
        EXPECT_EQ(o.mainClassName, c.mainClass) << c.line;
    }
    // --class-path is accepted as a spelling of -cp.
    EXPECT_EQ(parse("--class-path a:b M").classPathAddition, "a:b");
}

// parseLaunchArguments takes arguments already split, so blanks, quotes, tabs, line breaks and
// empty strings within an argument reach the program unchanged.
TEST(LaunchParser, ArgumentsAsTheShellSplitThem) {
    // Each case: the process arguments, then what main receives.
    const struct {
        Args arguments;
        Args programArguments;
    } cases[] = {
        {{"M", "say \"hi there\""}, {"say \"hi there\""}},
        {{"M", "\"q\"", "'s'"}, {"\"q\"", "'s'"}},
        {{"M", "", "a", ""}, {"", "a", ""}},
        {{"M", "a b", "  ", "\t"}, {"a b", "  ", "\t"}},
        {{"M", "--", "x"}, {"--", "x"}},
        {{"-cp", "dir with blanks", "M", "-cp", "y"}, {"-cp", "y"}},
        {{"M", "line\nbreak"}, {"line\nbreak"}},
    };
    for (const auto& c : cases) {
        FakeLaunchEnvironment env;
        LaunchOptions o;
        LaunchOutcome outcome = parseLaunchArguments(c.arguments, o, env);
        EXPECT_FALSE(outcome.quit);
        EXPECT_EQ(o.mainClassName, "M");
        EXPECT_EQ(o.programArguments, c.programArguments);
    }
    LaunchOptions blanks;
    FakeLaunchEnvironment env;
    parseLaunchArguments({"-cp", "dir with blanks", "M"}, blanks, env);
    // An option value with blanks stays whole too.
    EXPECT_EQ(blanks.classPathAddition, "dir with blanks");

    // No arguments at all: the usage on standard error, status 1, nothing booted.
    FakeLaunchEnvironment empty;
    LaunchOptions none;
    // With no arguments at all, runLaunchArguments writes the usage and records no events.
    LaunchOutcome outcome = runLaunchArguments({}, none, empty);
    EXPECT_TRUE(outcome.quit);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(empty.errors.rfind("Usage: kiv", 0), 0u);
    EXPECT_TRUE(empty.events.empty());
    // The resident hand-over works on whole arguments too.
    FakeLaunchEnvironment resident;
    // A single "--" argument is handed over just like the "--" line.
    EXPECT_TRUE(runLaunchArguments({"--"}, none, resident).handedToResident);
    EXPECT_EQ(resident.events, (Args{"resident 1"}));
}

}  // namespace
}  // namespace kiv
