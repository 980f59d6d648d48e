// Class files made by javac, when a JDK is installed: the loader must read
// everything a real compiler writes (StackMapTable, Signature, InnerClasses,
// SourceFile, line tables) and lay the classes out as hand-made ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../classpath/temp_dir.h"
#include "classload_fixture.h"
#include "classload/load_errors.h"
#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "startup/launch_options.h"

namespace kiv::testing {
namespace {

constexpr const char* SOURCE = R"(package q;
import java.util.List;
public class A implements Runnable {
    int a; long b; Object c;
    static final long BIG = 4294967298L;
    static final String NAME = "javac";
    private void p() {}
    public void m() { p(); }
    public void run() {}
    public <T> List<T> generic(List<T> list) { return list; }
    static class Nested extends A { Object d; public void m() {} public void n() {} }
}
)";

class JavacClassesTest : public ClassLoadTest {
protected:
    void SetUp() override {
        ClassLoadTest::SetUp();
        if (std::system("javac -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no javac";
        savedOptions_ = launchOptions();
        releaseAllImages();
        releaseClassSources();
        launchOptions().applicationDirectory.reset();
        launchOptions().classPathAddition = dir_.path();
    }
    void TearDown() override {
        forgetDefined();
        releaseClassSources();
        launchOptions() = savedOptions_;
        ClassLoadTest::TearDown();
    }
    kiv::test::TempDir dir_;
    LaunchOptions savedOptions_;
};

TEST_F(JavacClassesTest, CompiledClassesLoadAndLayOutAsSpecified) {
    std::ofstream(std::filesystem::path(dir_.path()) / "A.java") << SOURCE;
    std::string command = "cd '" + dir_.path() + "' && javac --release 8 -g -d . A.java > javac.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "javac failed";
    // java/lang/Runnable is not among the fixture's classes; give the loader one.
    ASSERT_NE(define(ClassFileBuilder("java/lang/Runnable", "java/lang/Object", 0x0601)), nullptr);

    RuntimeClass* nested = findClass("q/A$Nested");
    ASSERT_NE(nested, nullptr) << lastClassLoadFailure().message;
    RuntimeClass* a = nested->superclass();
    track(nested);
    track(a);
    EXPECT_EQ(a->name, "q/A");
    EXPECT_EQ(a->instanceSlots, 4);
    EXPECT_EQ(a->referenceMap[0], 0x10);
    EXPECT_EQ(nested->instanceSlots, 5);
    EXPECT_EQ(nested->referenceMap[0], 0x18);
    const RuntimeField* big = findField(a, "BIG", "J", false, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->staticStorage[0], 2u);
    EXPECT_EQ(big->staticStorage[1], 1u);

    // javac writes <init>, p, m, run, generic; <init> swaps with the last
    // record, then p with the last one not yet swapped.
    EXPECT_EQ(ownMethodNames(a), (std::vector<std::string>{"generic", "run", "m", "p", "<init>"}));
    EXPECT_EQ(a->newVirtualCount, 3);
    EXPECT_EQ(ownMethodNames(nested), (std::vector<std::string>{"n", "m", "<init>"}));
    EXPECT_EQ(lookupMethod(nested, "m", "()V", true).owner, nested);
    EXPECT_EQ(lookupMethod(nested, "run", "()V", true).owner, a);

    uint32_t length = 0;
    const uint8_t* source = findClassAttribute(a, "SourceFile", &length);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(constantName(static_cast<uint16_t>(source[0] << 8 | source[1]), a), "A.java");
    const RuntimeMethod* m = lookupMethod(a, "m", "()V", false).method;
    ASSERT_NE(m->extras, nullptr);
    EXPECT_NE(m->extras->lineNumbers, nullptr);
}

}  // namespace
}  // namespace kiv::testing
