// The native methods of the Java class JavaTocpp. Java enters them on any thread; they only copy their
// arguments there, and the game hears of them on the main thread.
#include "engine/core/Log.h"
#include "jni/Jvm.h"
#include "services/Services.h"

namespace gorvel {

namespace {

void deliver(const char* method, std::function<void(JavaReceiver&)> call) {
    engine::logInfo("Java called {}", method);
    engine::runOnMainThread([call = std::move(call)] {
        if (JavaReceiver* game = services().javaReceiver) call(*game);
    });
}

}  // namespace

// The exported names hold the app's package, which is a setting of the build.
#define PASTE(prefix, method) prefix##method
#define JOIN(prefix, method) PASTE(prefix, method)
#define NATIVE(method) extern "C" JNIEXPORT void JNICALL JOIN(GORVEL_NATIVE_PREFIX, method)

NATIVE(updateResponseId)
(JNIEnv* env, jobject, jstring message, jstring senderName, jstring requestId, jstring responseId) {
    deliver("updateResponseId", [message = fromJava(*env, message), senderName = fromJava(*env, senderName),
                                 requestId = fromJava(*env, requestId),
                                 responseId = fromJava(*env, responseId)](JavaReceiver& game) {
        game.updateResponseId(message, senderName, requestId, responseId);
    });
}

NATIVE(addResponseInScrollView)(JNIEnv*, jobject) {
    deliver("addResponseInScrollView", &JavaReceiver::addResponseInScrollView);
}

NATIVE(setFaceBookReceivedIdNull)(JNIEnv*, jobject) {
    deliver("setFaceBookReceivedIdNull", &JavaReceiver::setFaceBookReceivedIdNull);
}

NATIVE(clearaskALifeRequestVector)(JNIEnv*, jobject) {
    deliver("clearaskALifeRequestVector", &JavaReceiver::clearaskALifeRequestVector);
}

}  // namespace gorvel
