// findClass beyond the class tables: class files from a class path
// directory, and the UI package image opened on the first kiv/ui/ lookup only.
#include <gtest/gtest.h>

#include <filesystem>

#include "../classpath/temp_dir.h"
#include "classload_fixture.h"
#include "classload/class_tables.h"
#include "classload/load_errors.h"
#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "classpath/image_writer.h"
#include "engine/exceptions.h"
#include "engine/stacks.h"
#include "startup/launch_options.h"

namespace kiv::testing {
namespace {

class SourcesLookupTest : public ClassLoadTest {
protected:
    void SetUp() override {
        ClassLoadTest::SetUp();
        savedOptions_ = launchOptions();
        savedDirectory_ = std::filesystem::current_path();
        releaseAllImages();
        releaseClassSources();
        launchOptions().applicationDirectory.reset();
        launchOptions().classPathAddition = dir_.path();
    }
    void TearDown() override {
        forgetDefined();
        std::filesystem::current_path(savedDirectory_);
        releaseClassSources();
        releaseAllImages();
        launchOptions() = savedOptions_;
        ClassLoadTest::TearDown();
    }

    kiv::test::TempDir dir_;
    LaunchOptions savedOptions_;
    std::filesystem::path savedDirectory_;
};

TEST_F(SourcesLookupTest, ClassesAndTheirSuperclassesLoadFromTheClassPath) {
    ClassFileBuilder parent("p/Parent");
    parent.field(0, "x", "I");
    ClassFileBuilder child("p/Child", "p/Parent");
    child.field(0, "y", "Ljava/lang/Object;");
    dir_.write("p/Parent.class", parent.build());
    dir_.write("p/Child.class", child.build());
    dir_.write("p/Fake.class", {'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'a', 's', 's'});

    RuntimeClass* cls = findClass("p/Child");
    ASSERT_NE(cls, nullptr) << lastClassLoadFailure().message;
    track(cls);
    track(cls->superclass());
    EXPECT_EQ(cls->superclass()->name, "p/Parent");
    EXPECT_EQ(cls->instanceSlots, 2);
    EXPECT_EQ(cls->referenceMap[0], 0x40);
    EXPECT_TRUE(cls->vmFlags & VMFLAG_INIT_STARTED);
    EXPECT_TRUE(cls->superclass()->vmFlags & VMFLAG_INIT_STARTED);
    EXPECT_EQ(findClass("p/Child"), cls);   // found in the table the second time
    // Superclass chains that loop are refused and leave neither class behind.
    dir_.write("p/Loop1.class", ClassFileBuilder("p/Loop1", "p/Loop2").build());
    dir_.write("p/Loop2.class", ClassFileBuilder("p/Loop2", "p/Loop1").build());
    EXPECT_EQ(findClass("p/Loop1"), nullptr);
    EXPECT_EQ(takePending().className, "java/lang/ClassCircularityError");
    EXPECT_EQ(searchClassTables("p/Loop1"), nullptr);
    EXPECT_EQ(searchClassTables("p/Loop2"), nullptr);
    // Files without the class-file magic count as absent.
    EXPECT_EQ(findClassOrThrow("p/Fake"), nullptr);
    EXPECT_EQ(takePending().className, "java/lang/NoClassDefFoundError");
    // A file whose class has another name is refused rather than registered.
    dir_.write("p/Alias.class", ClassFileBuilder("p/Other").build());
    EXPECT_EQ(findClass("p/Alias"), nullptr);
    EXPECT_EQ(takePending().message, "p/Alias (Wrong name:p/Other)");
    EXPECT_EQ(searchClassTables("p/Other"), nullptr);
}

TEST_F(SourcesLookupTest, UiImageIsOpenedOnceOnDemand) {
    // No image is open, so the format version is unknown and the name is the
    // version-2 form.
    std::filesystem::current_path(dir_.path());
    std::string error;
    auto image = writeImage({{"kiv/ui/Button.class", ClassFileBuilder("kiv/ui/Button").build()}}, &error);
    ASSERT_TRUE(image) << error;
    dir_.write("kiv2-ui.kiv", *image);

    EXPECT_EQ(imageCount(), 0);
    RuntimeClass* button = findClass("kiv/ui/Button");
    ASSERT_NE(button, nullptr);
    track(button);
    EXPECT_EQ(imageCount(), 1);
    EXPECT_EQ(findClass("kiv/ui/Missing"), nullptr);
    EXPECT_EQ(findClass("kiv/ui/AlsoMissing"), nullptr);
    EXPECT_EQ(imageCount(), 1);   // not opened again
    EXPECT_EQ(PendingException, 0u);
}

// Static initialisers run through the interpreter when a class is loaded,
// superclasses first and only once the whole superclass chain is linked.
TEST_F(SourcesLookupTest, InitialisersRunSuperclassFirstAndAFailureLeavesTheClassErroneous) {
    ASSERT_TRUE(createInterpreterStacks());
    ClassFileBuilder parent("p/P");
    parent.field(0x0009, "done", "I");
    uint16_t parentDone = parent.fieldRef("p/P", "done", "I");
    parent.method(0x0008, "<clinit>", "()V", {0x04, 0xB3, uint8_t(parentDone >> 8), uint8_t(parentDone), 0xB1});
    ClassFileBuilder child("p/C", "p/P");
    child.field(0x0009, "sawParent", "I");
    uint16_t readDone = child.fieldRef("p/P", "done", "I");
    uint16_t sawParent = child.fieldRef("p/C", "sawParent", "I");
    // sawParent = P.done + 1: 2 only if P's initialiser ran before C's.
    child.method(0x0008, "<clinit>", "()V",
                 {0xB2, uint8_t(readDone >> 8), uint8_t(readDone), 0x04, 0x60, 0xB3, uint8_t(sawParent >> 8),
                  uint8_t(sawParent), 0xB1});
    dir_.write("p/P.class", parent.build());
    dir_.write("p/C.class", child.build());
    ClassFileBuilder npe("java/lang/NullPointerException", "java/lang/Throwable");
    ASSERT_NE(define(npe), nullptr);
    ClassFileBuilder wrapper("java/lang/ExceptionInInitializerError", "java/lang/Throwable");
    ASSERT_NE(define(wrapper), nullptr);
    ClassFileBuilder noClass("java/lang/NoClassDefFoundError", "java/lang/Throwable");
    ASSERT_NE(define(noClass), nullptr);

    RuntimeClass* c = findClass("p/C");
    ASSERT_NE(c, nullptr) << lastClassLoadFailure().message;
    track(c);
    track(c->superclass());
    EXPECT_EQ(PendingException, 0u);
    EXPECT_EQ(findField(c->superclass(), "done", "I", false, nullptr)->staticStorage[0], 1u);
    EXPECT_EQ(findField(c, "sawParent", "I", false, nullptr)->staticStorage[0], 2u);

    ClassFileBuilder failing("p/Fails");
    failing.method(0x0008, "<clinit>", "()V", {0x01, 0xBF});   // throw null
    dir_.write("p/Fails.class", failing.build());
    // The first use runs the initialiser, whose exception comes wrapped; the
    // class stays loaded but erroneous, and its initialiser never runs again.
    EXPECT_EQ(findClass("p/Fails"), nullptr);
    EXPECT_EQ(takePending().className, "java/lang/ExceptionInInitializerError");
    RuntimeClass* fails = searchClassTables("p/Fails");
    ASSERT_NE(fails, nullptr);
    track(fails);
    EXPECT_EQ(fails->initState, CLASS_INIT_FAILED);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(findClass("p/Fails"), nullptr) << attempt;
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/NoClassDefFoundError") << attempt;
        EXPECT_EQ(raised.message, "Could not initialize class p.Fails") << attempt;
    }
    // Loading without initialising hands the erroneous class out as it is.
    EXPECT_EQ(findClassFor("p/Fails", nullptr), fails);
    EXPECT_EQ(PendingException, 0u);
    releaseInterpreterStacks();
}

}  // namespace
}  // namespace kiv::testing
