#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A Java object or class on the far side of the bridge; the zero handle is Java's null.
struct JavaObject {
    int64_t handle = 0;
    explicit operator bool() const { return handle != 0; }
    bool operator==(const JavaObject&) const = default;
};

/// A method looked up by name and signature, for direct calls; the zero handle is "not found".
struct JavaMethod {
    int64_t handle = 0;
    explicit operator bool() const { return handle != 0; }
};

/// An argument or result of a call: Java's boolean, int, long, String, long[], int[] or an object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<int64_t>,
                               std::vector<int32_t>, JavaObject>;

/// The platform's bridge to Android classes and objects, in the shape of the Java native interface: classes
/// by name, static fields, calls by method name (the overload is the one the arguments' types select),
/// method ids by name and signature for direct calls, and releasing an object the caller no longer needs.
/// A call the far side refuses (unknown class or method, bad arguments) answers null or nothing.
///
/// @code
/// AndroidBridge& bridge = AndroidBridge::Current();
/// JavaObject player = bridge.FindClass(AndroidBridge::PlayerClass);
/// JavaObject activity = bridge.GetStaticObjectField(player, "currentActivity");
/// JavaObject vibrator = std::get<JavaObject>(bridge.Call(activity, "getSystemService",
/// {std::string("vibrator")})); bridge.Call(vibrator, "vibrate", {std::vector<int64_t>{0, 40}, int32_t{-1}});
/// @endcode
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual JavaObject FindClass(const std::string& name) = 0;
    virtual JavaObject GetStaticObjectField(JavaObject javaClass, const std::string& field) = 0;
    virtual JavaValue CallStatic(JavaObject javaClass, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(JavaObject object, const std::string& method,
                           const std::vector<JavaValue>& args) = 0;
    virtual JavaObject GetObjectClass(JavaObject object) = 0;
    virtual JavaMethod GetMethodID(JavaObject javaClass, const std::string& name,
                                   const std::string& signature) = 0;
    virtual void CallVoidMethod(JavaObject object, JavaMethod method, const std::vector<JavaValue>& args) = 0;
    /// The caller's reference to `object` is dropped; the handle means nothing afterwards.
    virtual void Release(JavaObject object) = 0;

    /// The bridge in use: the one installed, else the desktop stand-in (DesktopAndroidBridge).
    static AndroidBridge& Current();
    /// Installs a bridge (owned by the caller, outliving its use); null restores the desktop stand-in.
    static void SetCurrent(AndroidBridge* bridge);

    /// The engine's player class, whose static field "currentActivity" holds the running activity.
    static constexpr const char* PlayerClass = "org.tilvane.engine.Player";
};

}  // namespace Engine
