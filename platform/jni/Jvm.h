// The Java VM that loaded the library, and the way texts cross to and from it.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace gorvel {

// JNI_OnLoad does this. Returns the VM that it replaces.
JavaVM* setJavaVm(JavaVM* vm);

// Attaches the calling thread if need be, for good. Null, with a line in the log, when it cannot.
JNIEnv* currentJniEnv();

// Both go by way of UTF-16: JNI's own "UTF" calls use a dialect that garbles emoji. What is not valid
// text becomes replacement characters, and a null string is empty.
jstring toJava(JNIEnv& env, std::string_view text);
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace gorvel
