/*
 * Turns the game's requests into calls of Java methods, found by name and signature. The public
 * methods mostly supply just those two and the arguments; callActivity() calls on an object and
 * callNotifications() calls static methods. The network question does its own lookup because it
 * needs an answer. All of them run inside inLocalFrame(), which gets the thread's environment and
 * cleans up.
 */
#include "jni/JniJavaSide.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "jni/Jvm.h"

namespace gorvel {

namespace {

// Runs one call's JNI work, which must stop at its first failure, and tidies up after it.
template <class Work>
void inLocalFrame(const char* method, Work work) {
    // The largest call here holds four references: the class, the object and two strings.
    constexpr jint mostReferences = 8;
    JNIEnv* env = currentJniEnv();
    if (!env) return;
    // A failed push leaves an exception pending, so the work is skipped but the check below still
    // runs.
    const bool pushed = env->PushLocalFrame(mostReferences) == JNI_OK;
    if (pushed) work(*env);
    // A class or method that is not found also raises a Java exception, so this one check covers
    // the lookups as well as the call. Left pending, it would make most later JNI calls on this
    // thread illegal.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::logInfo("The Java call {} failed", method);
    }
    // Frees every local reference that the work made, so none may be kept beyond it.
    if (pushed) env->PopLocalFrame(nullptr);
}

// Nothing when a string cannot be made.
std::optional<std::vector<jvalue>> toJavaValues(JNIEnv& env, const auto& arguments) {
    // A jvalue carries no type of its own. The order and kinds of the arguments must match the
    // signature string, and the compiler cannot check that.
    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            values.push_back({.l = toJava(env, *text)});
            // The failed string has left an exception pending, so no further string may be made;
            // inLocalFrame() clears it.
            if (!values.back().l) return std::nullopt;
        } else {
            values.push_back({.i = std::get<int>(argument)});
        }
    }
    return values;
}

}  // namespace

JniJavaSide::JniJavaSide(std::string package) : packagePath_(std::move(package)) {
    // JNI wants class names with slashes: "com.example.game" becomes "com/example/game".
    std::ranges::replace(packagePath_, '.', '/');
}

bool JniJavaSide::isConnectedToNetwork() {
    constexpr const char* method = "isConnectedToNetwork";
    bool connected = false;
    inLocalFrame(method, [&](JNIEnv& env) {
        jclass type = env.FindClass((packagePath_ + "/BaseConnection").c_str());
        jmethodID id = type ? env.GetStaticMethodID(type, method, "()Z") : nullptr;
        // The result of a call that threw means nothing, so it counts as not connected.
        connected = id && env.CallStaticBooleanMethod(type, id) && !env.ExceptionCheck();
    });
    return connected;
}

// The object is allocated, not constructed: its methods reach the live activity through static state.
void JniJavaSide::callActivity(const char* method, const char* signature, Arguments arguments) const {
    // Each step needs the one before it. After a failure the nulls pass down to the id, and no JNI
    // call is made with the exception pending.
    inLocalFrame(method, [&](JNIEnv& env) {
        jclass type = env.FindClass((packagePath_ + "/AppActivity").c_str());
        jobject activity = type ? env.AllocObject(type) : nullptr;
        jmethodID id = activity ? env.GetMethodID(type, method, signature) : nullptr;
        if (!id) return;
        if (const auto values = toJavaValues(env, arguments))
            env.CallVoidMethodA(activity, id, values->data());
    });
}

// The methods are static here, so no object is allocated.
void JniJavaSide::callNotifications(const char* method, const char* signature, Arguments arguments) const {
    inLocalFrame(method, [&](JNIEnv& env) {
        jclass type = env.FindClass((packagePath_ + "/NotificationActivity").c_str());
        jmethodID id = type ? env.GetStaticMethodID(type, method, signature) : nullptr;
        if (!id) return;
        if (const auto values = toJavaValues(env, arguments))
            env.CallStaticVoidMethodA(type, id, values->data());
    });
}

void JniJavaSide::unlockAchievement(int number) {
    callActivity("unlockAchievement", "(I)V", {number});
}

// The Java name starts with a capital, unlike this one. The lookup is case-sensitive, so the
// string must match the Java method exactly.
void JniJavaSide::updateLeaderBoardScore(int score) {
    callActivity("UpdateLeaderBoardScore", "(I)V", {score});
}

void JniJavaSide::showAchievement() {
    callActivity("showAchievement", "()V");
}

void JniJavaSide::showLeaderBoard() {
    callActivity("showLeaderBoard", "()V");
}

void JniJavaSide::googleShareWithMessage(const std::string& text) {
    callActivity("GoogleShareWithMessage", "(Ljava/lang/String;)V", {text});
}

void JniJavaSide::getFaceBookGiftResponse() {
    callActivity("getFaceBookGiftResponse", "()V");
}

void JniJavaSide::onClickRequestButton() {
    callActivity("onClickRequestButton", "()V");
}

// The arguments are views of the caller's strings, which is enough because the Java copies are
// made before this returns.
void JniJavaSide::giveGiftResponse(const std::string& requestId, const std::string& responseId) {
    callActivity("giveGiftResponse", "(Ljava/lang/String;Ljava/lang/String;)V", {requestId, responseId});
}

void JniJavaSide::removeRequestResponse(const std::string& responseId) {
    callActivity("removeRequestResponse", "(Ljava/lang/String;)V", {responseId});
}

// Seconds and id are both ints, so swapping them would still fit the signature and go unnoticed.
void JniJavaSide::showLocalNotification(const std::string& text, int seconds, int id) {
    callNotifications("showLocalNotification", "(Ljava/lang/String;II)V", {text, seconds, id});
}

void JniJavaSide::cancelLocalNotification(int id) {
    callNotifications("cancelLocalNotification", "(I)V", {id});
}

}  // namespace gorvel
