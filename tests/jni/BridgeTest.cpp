// Runs inside TestApp's JVM, all within one native call, so any local reference left behind stays held.
#include <gmock/gmock.h>

#include <thread>

#include "jni/JniJavaSide.h"
#include "jni/Jvm.h"
#include "services/Services.h"
#include "support/Stage.h"

namespace gorvel {
namespace {

using namespace std::string_literals;
using Text = const std::string&;

jclass findTestApp(JNIEnv& env) {
    std::string path = buildSettings().javaPackage + ".TestApp";
    // FindClass takes slashes between the parts of a name, where the build settings have dots.
    std::ranges::replace(path, '.', '/');
    return env.FindClass(path.c_str());
}

std::string command(const char* name) {
    JNIEnv& env = *currentJniEnv();
    // Checked before any other JNI call, since few of them may be made while an exception is
    // pending.
    EXPECT_FALSE(env.ExceptionCheck()) << "The bridge left an exception pending";
    // The frame holds the class, the argument and the answer, and popping it frees them. Otherwise
    // this helper's own references would show up in the count that the fixture's destructor asks
    // for.
    env.PushLocalFrame(4);
    jclass app = findTestApp(env);
    jmethodID method = env.GetStaticMethodID(app, "command", "(Ljava/lang/String;)Ljava/lang/String;");
    jobject answer = env.CallStaticObjectMethod(app, method, toJava(env, name));
    EXPECT_FALSE(env.ExceptionCheck());
    // Copied into a std::string before the frame goes, as the Java string is not to be used after
    // that.
    std::string text = fromJava(env, static_cast<jstring>(answer));
    env.PopLocalFrame(nullptr);
    return text;
}

struct Receiver : JavaReceiver {
    MOCK_METHOD(void, updateResponseId, (Text, Text, Text, Text), (override));
    MOCK_METHOD(void, addResponseInScrollView, (), (override));
    MOCK_METHOD(void, setFaceBookReceivedIdNull, (), (override));
    MOCK_METHOD(void, clearaskALifeRequestVector, (), (override));
};

class JavaBridge : public testing::Test {
protected:
    // The Java side keeps its record from one test to the next, so each test starts by clearing
    // it.
    JavaBridge() { command("reset"); }
    ~JavaBridge() override { EXPECT_EQ(command("stillHeld"), "0") << "Local references were not freed"; }

    JniJavaSide java{buildSettings().javaPackage};
};

TEST_F(JavaBridge, EachCallReachesItsMethod) {
    java.unlockAchievement(7);
    java.updateLeaderBoardScore(123456);
    java.showAchievement();
    java.showLeaderBoard();
    java.onClickRequestButton();
    java.giveGiftResponse("request", "response");
    java.removeRequestResponse("response");
    EXPECT_EQ(command("calls"),
              "unlock 7;score 123456;achievements;leaderboard;ask;give request response;remove response;");

    command("reset");
    java.showLocalNotification("Play", 120, 2);
    java.cancelLocalNotification(3);
    EXPECT_EQ(command("calls"), "notify Play 120 2;cancel 3;");

    EXPECT_TRUE(java.isConnectedToNetwork());
    command("offline");
    EXPECT_FALSE(java.isConnectedToNetwork());
}

TEST_F(JavaBridge, AnyBytesArriveAsProperText) {
    // The s suffix keeps the zero byte inside "a\0b". The answer spells unusual characters as
    // hexadecimal code points: the monkey must arrive as one, a stray byte or a sequence cut short
    // as fffd.
    for (Text text : {"Zoë 🐒"s, "a\0b"s, "\xff!"s, "cut\xf0\x9f"s}) java.googleShareWithMessage(text);
    EXPECT_EQ(command("calls"), "share Zo<eb> <1f412>;share a<0>b;share <fffd>!;share cut<fffd>;");
}

TEST_F(JavaBridge, NativesEnteredOnAnotherThreadReachTheGameLaterAndInOrder) {
    java.getFaceBookGiftResponse();  // With no engine,
    Stage stage;
    java.getFaceBookGiftResponse();  // and with no receiver, a delivery is dropped.
    stage.step();

    testing::StrictMock<Receiver> game;
    services().javaReceiver = &game;
    // The strict mock has no expectations yet, so a delivery made during this call, and not in the
    // later step, would fail the test.
    java.getFaceBookGiftResponse();

    const testing::InSequence inOrder;
    EXPECT_CALL(game, setFaceBookReceivedIdNull());
    EXPECT_CALL(game, clearaskALifeRequestVector());
    EXPECT_CALL(game, updateResponseId("Take this Life", "Zoë 🐒", "request", "response"));
    EXPECT_CALL(game, updateResponseId("", "\ufffdcut\ufffd", "", "a\0b"s));
    EXPECT_CALL(game, addResponseInScrollView());
    stage.step();
}

TEST_F(JavaBridge, AThrowOrAMissingClassLeavesNothingPending) {
    // No class can be found under this package, so the call does nothing and the network counts as
    // absent.
    JniJavaSide stranger("no.such.app");
    stranger.showLeaderBoard();
    EXPECT_FALSE(stranger.isConnectedToNetwork());

    command("throw");
    java.giveGiftResponse("a", "b");
    EXPECT_FALSE(java.isConnectedToNetwork());
    // An exception left over from the calls before would spoil this one; the record shows that it
    // still arrived. The connection query is not recorded.
    java.showLeaderBoard();
    EXPECT_EQ(command("calls"), "give a b;leaderboard;");
}

TEST_F(JavaBridge, AThreadThatJavaDoesNotKnowIsAttached) {
    std::thread([this] {
        java.unlockAchievement(1);
        JavaVM* vm = nullptr;
        currentJniEnv()->GetJavaVM(&vm);
        // The bridge attached this thread on its first call, and JNI requires an attached thread
        // to detach before it ends.
        vm->DetachCurrentThread();
    }).join();
    EXPECT_EQ(command("calls"), "unlock 1;");
}

TEST_F(JavaBridge, WithoutAVmTheDeviceIsOfflineAndCallsDoNothing) {
    JavaVM* vm = setJavaVm(nullptr);
    java.googleShareWithMessage("lost");
    EXPECT_FALSE(java.isConnectedToNetwork());
    // Put back before command(), which needs a JNI environment, as does the fixture's destructor.
    setJavaVm(vm);
    EXPECT_EQ(command("calls"), "");
}

}  // namespace
}  // namespace gorvel

// The exported name binds this to the native method runTests of a Java class TestRunner. The
// result is 0 when every test passed and 1 otherwise.
extern "C" JNIEXPORT jint JNICALL Java_TestRunner_runTests(JNIEnv*, jclass) {
    testing::InitGoogleMock();
    return RUN_ALL_TESTS();
}
