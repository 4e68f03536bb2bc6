#include "java/JavaHost.h"
#include "shell/host/InterfaceJNI.h"
#include "support/GameTest.h"

#include <thread>

// LeakSanitizer asks this as the program ends. A JVM never gives its memory back, nor do the inflaters that its class
// loader keeps; the game's own memory must still all come back. A suppression matches any frame of a leak's stack, and
// a native that Java calls always has the JVM below it, so the JVM is named by the functions it allocates with rather
// than by its library, which would hide every leak in the game's natives. What the check still cannot see: memory the
// JVM allocates for a native, such as the letters of GetStringUTFChars left unreleased, and a leak with zlib on its
// stack, such as one in decoding a picture, which the other test programs see.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:os::malloc\nleak:os::strdup\nleak:libzip.so\nleak:libz.so\n";
}

namespace {

using testing::MatchesRegex;

class JavaRoute : public GameTest {
protected:
    void startJava() {
        std::array<std::string, 3> words{"-Djava.class.path=" HOST_JAR, "-Djava.library.path=" LIBRARY_FOLDER,
                                         "-Xcheck:jni"};
        std::array<JavaVMOption, 3> options{{{words[0].data()}, {words[1].data()}, {words[2].data()}}};
        JavaVMInitArgs arguments{JavaHost::jniVersion, options.size(), options.data()};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&java), &arguments), JNI_OK);
        activity = java->FindClass("com/duomint/bannerfield/bannerfield");
        ASSERT_NE(activity, nullptr);
    }

    std::string heardInJava() {
        const jfieldID field = java->GetStaticFieldID(activity, "heard", "Ljava/lang/String;");
        const auto heard = static_cast<jstring>(java->GetStaticObjectField(activity, field));
        std::string letters(java->GetStringUTFLength(heard), ' ');
        java->GetStringUTFRegion(heard, 0, java->GetStringLength(heard), letters.data());
        return letters;
    }

    JavaVM* vm = nullptr;
    JNIEnv* java = nullptr;
    jclass activity = nullptr;
};

// All in one, as a process can start only one JVM.
TEST_F(JavaRoute, CarriesRequestsToTheActivityAndResultsBackToTheMainThread) {
    startAtTitle();
    ASSERT_NO_FATAL_FAILURE(startJava());
    const int moneyBefore = profile().money;

    // Neither a method that is missing nor one that throws may spoil the requests after it.
    EXPECT_TRUE(JavaHost(*vm).call({HostRequest::Rate, "noSuchMethod", {}, true}));
    EXPECT_THAT(log, Contains("mID: 0"));
    expectError("noSuchMethod");
    InterfaceJNI::showVideoAd();
    EXPECT_FALSE(java->ExceptionCheck());
    expectError("showVideoAd");

    InterfaceJNI::addBuy(3);
    InterfaceJNI::openDialogShare(4, 5, 6, 7);
    for (const auto request : {InterfaceJNI::openDialogInvite, InterfaceJNI::addInterstitialAd,
                               InterfaceJNI::showInterstitialAd, InterfaceJNI::starGame, InterfaceJNI::postMessageToFB,
                               InterfaceJNI::exitGame, InterfaceJNI::addAds, InterfaceJNI::addAds2})
        request();

    log.clear();
    std::thread([this] {
        InterfaceJNI::removeAds();
        void* environment = nullptr;
        EXPECT_EQ(vm->GetEnv(&environment, JavaHost::jniVersion), JNI_EDETACHED);
    }).join();
    EXPECT_THAT(log, ElementsAre("Static addAds", "Status 2: 0", "Status isAttached: 1", "Status: 0", "jClass Located?",
                                 MatchesRegex("mID: [1-9][0-9]*"), "Finish"));
    EXPECT_EQ(heardInJava(), "showVideoAd addBuy(3) openDialogShare(4,5,6,7) openDialogInvite addInterstitialAd "
                             "showInterstitialAd starGame postMessageToFB addExit addAds addAds2 removeAds ");

    EXPECT_EQ(profile().money, moneyBefore);
    log.clear();
    step();
    EXPECT_THAT(log, ElementsAre("vl rechage = 3", "vl facebook = 2"));
    EXPECT_EQ(savedNumber(saveFile::profiles, profile().id, "money"), moneyBefore + 1000);
}

} // namespace
