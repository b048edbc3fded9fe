#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Vibrator.h"

namespace Engine {

/// The Android side as the desktop and headless runs stand it in: the player class with its current
/// activity, the activity's "vibrator" system service, and android.os.VibrationEffect with its factories.
/// The vibrator's calls become requests of the engine's Vibrator, named after the Android call that made
/// them (the desktop plays them as game-controller rumble; every run records them). Everything else
/// answers as Android does for what it does not have: null. Every call is also written to a log (for
/// tests of the exact calls made).
class DesktopAndroidBridge : public AndroidBridge {
public:
    static constexpr const char* VibrationEffectClass = "android.os.VibrationEffect";
    static constexpr const char* VibratorClass = "android.os.Vibrator";
    static constexpr const char* ActivityClass = "android.app.Activity";
    static constexpr size_t MaxLoggedCalls = 4096;

    JavaObject FindClass(const std::string& name) override;
    JavaObject GetStaticObjectField(JavaObject javaClass, const std::string& field) override;
    JavaValue CallStatic(JavaObject javaClass, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    JavaValue Call(JavaObject object, const std::string& method, const std::vector<JavaValue>& args) override;
    JavaObject GetObjectClass(JavaObject object) override;
    JavaMethod GetMethodID(JavaObject javaClass, const std::string& name,
                           const std::string& signature) override;
    void CallVoidMethod(JavaObject object, JavaMethod method, const std::vector<JavaValue>& args) override;
    void Release(JavaObject object) override;

    /// Each call as "Class.method(arguments)", oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    /// Objects the bridge holds for its callers (classes, the activity, the vibrator and live effects).
    size_t LiveObjects() const { return objects_.size(); }

private:
    enum class Kind { Class, Activity, Vibrator, Effect };
    struct Object {
        Kind kind = Kind::Class;
        std::string className;
        VibrationRecord effect;  // Kind::Effect: the vibration it describes
    };
    JavaObject Make(Object object);
    const Object* Find(JavaObject object) const;
    JavaObject ClassNamed(const std::string& name);
    JavaObject Singleton(Kind kind, const std::string& className, JavaObject& slot);
    JavaValue CreateEffect(const std::string& method, const std::vector<JavaValue>& args);
    JavaValue CallVibrator(const std::string& method, const std::vector<JavaValue>& args);
    void Log(const std::string& call);

    std::unordered_map<int64_t, Object> objects_;
    std::unordered_map<std::string, JavaObject> classes_;
    JavaObject activity_, vibrator_;
    int64_t nextHandle_ = 1;
    int64_t vibrateLongMethod_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace Engine
