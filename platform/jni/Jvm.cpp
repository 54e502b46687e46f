/*
 * Holds the process's pointer to the Java VM, finds the JNI environment of the calling thread, and
 * converts text between UTF-8 and Java's UTF-16. JNI_OnLoad stores the VM; until then
 * currentJniEnv() gives null. Both conversions repair the text first, because the unchecked
 * utf8cpp functions that follow do not test their input.
 */
#include "jni/Jvm.h"

#include <utf8cpp/utf8.h>

#include <atomic>
#include <vector>

#include "engine/core/Log.h"

namespace gorvel {

using engine::logInfo;

namespace {

constexpr jint jniVersion = JNI_VERSION_1_4;

// Atomic, because threads other than the one that sets it may read it.
std::atomic<JavaVM*> javaVm = nullptr;

// A Java string may hold half of a surrogate pair, which UTF-8 cannot express.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    // The top six bits tell the halves apart: d800 to dbff lead, dc00 to dfff trail.
    const auto isLead = [](jchar unit) { return (unit & 0xfc00) == 0xd800; };
    const auto isTrail = [](jchar unit) { return (unit & 0xfc00) == 0xdc00; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A whole pair is stepped over, so its trail is not taken for a lone one. d83d d83d de00
        // becomes fffd d83d de00.
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1])) {
            ++i;
        } else if (isLead(units[i]) || isTrail(units[i])) {
            units[i] = 0xfffd;
        }
    }
}

}  // namespace

JavaVM* setJavaVm(JavaVM* vm) {
    return javaVm.exchange(vm);
}

// An environment is valid only on its own thread, so ask again on each thread rather than pass the
// result on.
JNIEnv* currentJniEnv() {
    JavaVM* vm = javaVm;
    if (!vm) {
        logInfo("There is no Java VM");
        return nullptr;
    }
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, jniVersion);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
        logInfo("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    if (status == JNI_EVERSION) logInfo("JNI interface version 1.4 not supported");
    logInfo("Failed to get the environment using GetEnv()");
    return nullptr;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::string valid;
    // Must come first: on a cut-off sequence the unchecked conversion could read past the end.
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    // The length is passed along, so a zero character inside the text does not end it. Null when
    // Java cannot make the string.
    return env.NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
    const jsize length = text ? env.GetStringLength(text) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(length);
    // This copies the characters, so there is nothing to release afterwards.
    env.GetStringRegion(text, 0, length, units.data());
    replaceLoneSurrogates(units);
    std::string bytes;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(bytes));
    return bytes;
}

}  // namespace gorvel

// The VM calls this as it loads the library, and takes the result as the JNI version that the
// library needs.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    gorvel::setJavaVm(vm);
    return gorvel::jniVersion;
}
