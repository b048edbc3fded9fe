/*
 * Answers Android-style calls from a table of objects keyed by handle and turns vibrator calls
 * into Vibrator requests. A caller goes from the player class to its current activity, then to the
 * "vibrator" service, and calls vibrate on that. Effects are built through CallStatic(), kept in
 * the table and passed back by handle. A public call is logged before its arguments are judged,
 * except Release(), which is not logged. Calls that match nothing get an empty answer.
 */
#include "engine/platform/DesktopAndroidBridge.h"

namespace Engine {
namespace {

// Tests both the count and the held type, so it must succeed before At() is used on the same
// index.
template <class T>
bool Is(const std::vector<JavaValue>& args, size_t i) {
    return i < args.size() && std::holds_alternative<T>(args[i]);
}

template <class T>
const T& At(const std::vector<JavaValue>& args, size_t i) {
    // The index is not checked, and std::get throws if the argument holds another type.
    return std::get<T>(args[i]);
}

template <class N>
std::string List(const std::vector<N>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

// Writes an argument as the log shows it. The L suffix tells a long from an int, 40L from 40,
// which matters because the type decides which method matches. The visitor needs an overload for
// every type a JavaValue can hold.
std::string Describe(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<int64_t>& v) const { return List(v); }
        std::string operator()(const std::vector<int32_t>& v) const { return List(v); }
        std::string operator()(JavaObject o) const { return "#" + std::to_string(o.handle); }
    };
    return std::visit(Visitor{}, value);
}

std::string Describe(const std::vector<JavaValue>& args) {
    std::string text;
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + Describe(args[i]);
    return text;
}

}  // namespace

void DesktopAndroidBridge::Log(const std::string& call) {
    // The older half goes at once: dropping one call a time would move all the others every time.
    if (calls_.size() >= MaxLoggedCalls) calls_.erase(calls_.begin(), calls_.begin() + MaxLoggedCalls / 2);
    // When the log holds 4096 calls, 2048 are dropped and this one becomes entry 2049.
    calls_.push_back(call);
}

JavaObject DesktopAndroidBridge::Make(Object object) {
    // Handles count up from 1 and are not reused, so the handle of a released effect finds nothing
    // instead of a newer object.
    const int64_t handle = nextHandle_++;
    objects_.emplace(handle, std::move(object));
    return JavaObject{handle};
}

// Gives null for an unknown or released handle. The pointer stays valid when other objects are
// added, but not once its own object is erased.
const DesktopAndroidBridge::Object* DesktopAndroidBridge::Find(JavaObject object) const {
    auto it = objects_.find(object.handle);
    return it == objects_.end() ? nullptr : &it->second;
}

// Makes a class object on first request and then returns the same handle for that name, whether
// FindClass() or GetObjectClass() asks.
JavaObject DesktopAndroidBridge::ClassNamed(const std::string& name) {
    auto it = classes_.find(name);
    if (it != classes_.end()) return it->second;
    return classes_[name] = Make({Kind::Class, name, {}});
}

JavaObject DesktopAndroidBridge::Singleton(Kind kind, const std::string& className, JavaObject& slot) {
    // The slot is the member that remembers the handle, so asking again gives the same activity or
    // vibrator and adds nothing to the table.
    if (!slot) slot = Make({kind, className, {}});
    return slot;
}

JavaObject DesktopAndroidBridge::FindClass(const std::string& name) {
    Log("FindClass(\"" + name + "\")");
    // Any other name is still logged but gets an empty handle.
    const bool known =
        name == PlayerClass || name == VibrationEffectClass || name == VibratorClass || name == ActivityClass;
    return known ? ClassNamed(name) : JavaObject{};
}

JavaObject DesktopAndroidBridge::GetStaticObjectField(JavaObject javaClass, const std::string& field) {
    const Object* c = Find(javaClass);
    Log((c ? c->className : std::string("null")) + "." + field);
    if (!c || c->kind != Kind::Class || c->className != PlayerClass || field != "currentActivity") return {};
    return Singleton(Kind::Activity, ActivityClass, activity_);
}

JavaValue DesktopAndroidBridge::CallStatic(JavaObject javaClass, const std::string& method,
                                           const std::vector<JavaValue>& args) {
    const Object* c = Find(javaClass);
    Log((c ? c->className : std::string("null")) + "." + method + "(" + Describe(args) + ")");
    if (!c || c->kind != Kind::Class || c->className != VibrationEffectClass) return {};
    return CreateEffect(method, args);
}

// Picks the factory by name, argument count and exact types, since nothing is converted.
// createOneShot with 40L and 128 matches, while 40 and 128 gives no effect because the first is
// not a long.
JavaValue DesktopAndroidBridge::CreateEffect(const std::string& method, const std::vector<JavaValue>& args) {
    VibrationRecord effect;
    if (method == "createOneShot" && args.size() == 2 && Is<int64_t>(args, 0) && Is<int32_t>(args, 1)) {
        effect.kind = VibrationRecord::Kind::OneShot;
        effect.milliseconds = At<int64_t>(args, 0);
        effect.amplitude = At<int32_t>(args, 1);
        effect.effect = "createOneShot(long,int)";
    } else if (method == "createWaveform" && args.size() == 3 && Is<std::vector<int64_t>>(args, 0) &&
               Is<std::vector<int32_t>>(args, 1) && Is<int32_t>(args, 2)) {
        effect.kind = VibrationRecord::Kind::Pattern;
        effect.timings = At<std::vector<int64_t>>(args, 0);
        effect.amplitudes = At<std::vector<int32_t>>(args, 1);
        effect.repeat = At<int32_t>(args, 2);
        // Android wants as many amplitudes as timings here; an empty list is not the "default" form.
        if (effect.amplitudes.size() != effect.timings.size()) return {};
        effect.effect = "createWaveform(long[],int[],int)";
    } else if (method == "createWaveform" && args.size() == 2 && Is<std::vector<int64_t>>(args, 0) &&
               Is<int32_t>(args, 1)) {
        // This form sets no amplitudes; the effect text below records which factory was used.
        effect.kind = VibrationRecord::Kind::Pattern;
        effect.timings = At<std::vector<int64_t>>(args, 0);
        effect.repeat = At<int32_t>(args, 1);
        effect.effect = "createWaveform(long[],int)";
    } else {
        return {};
    }
    // Android refuses a bad waveform with an exception; the caller gets no effect.
    if (!Vibrator::Accepts(effect)) return {};
    // The record moves into the table and lives there until the caller passes the handle to
    // Release().
    return Make({Kind::Effect, VibrationEffectClass, std::move(effect)});
}

JavaValue DesktopAndroidBridge::Call(JavaObject object, const std::string& method,
                                     const std::vector<JavaValue>& args) {
    const Object* o = Find(object);
    // The object may be unknown here, in which case the entry starts with "null." and the call
    // ends on the next line.
    Log((o ? o->className : std::string("null")) + "." + method + "(" + Describe(args) + ")");
    if (!o) return {};
    if (o->kind == Kind::Activity && method == "getSystemService" && args.size() == 1 &&
        Is<std::string>(args, 0) && At<std::string>(args, 0) == "vibrator")
        return Singleton(Kind::Vibrator, VibratorClass, vibrator_);
    if (o->kind == Kind::Vibrator) return CallVibrator(method, args);
    return {};
}

JavaValue DesktopAndroidBridge::CallVibrator(const std::string& method, const std::vector<JavaValue>& args) {
    if (method == "hasVibrator" && args.empty()) return Vibrator::HasVibrator();
    // Amplitude control is reported whenever there is a vibrator.
    if (method == "hasAmplitudeControl" && args.empty()) return Vibrator::HasVibrator();
    VibrationRecord request;
    if (method == "cancel" && args.empty()) {
        request.kind = VibrationRecord::Kind::Cancel;
        request.call = "cancel()";
    } else if (method == "vibrate" && args.size() == 1 && Is<JavaObject>(args, 0)) {
        // The effect is looked up again by handle, so a released one, or an object of another
        // kind, makes no request.
        const Object* effect = Find(At<JavaObject>(args, 0));
        if (!effect || effect->kind != Kind::Effect) return {};
        // Copying leaves the stored effect usable for further calls, and releasing it later does
        // not touch this request. The call name is set afterwards because the copy overwrites the
        // whole record.
        request = effect->effect;
        request.call = "vibrate(VibrationEffect)";
    } else if (method == "vibrate" && args.size() == 2 && Is<std::vector<int64_t>>(args, 0) &&
               Is<int32_t>(args, 1)) {
        request.kind = VibrationRecord::Kind::Pattern;
        request.timings = At<std::vector<int64_t>>(args, 0);
        request.repeat = At<int32_t>(args, 1);
        request.call = "vibrate(long[],int)";
    } else if (method == "vibrate" && args.size() == 1 && Is<int64_t>(args, 0)) {
        request.kind = VibrationRecord::Kind::OneShot;
        request.milliseconds = At<int64_t>(args, 0);
        request.call = "vibrate(long)";
    } else {
        return {};
    }
    // Reached only when one of the forms above matched. The answer is empty either way, so the
    // caller cannot tell from it whether a request was made.
    Vibrator::Request(std::move(request));
    return {};
}

JavaObject DesktopAndroidBridge::GetObjectClass(JavaObject object) {
    const Object* o = Find(object);
    Log("GetObjectClass(" + Describe(JavaValue(object)) + ")");
    // The class object is made here if nobody has asked for it by name yet.
    return o ? ClassNamed(o->className) : JavaObject{};
}

JavaMethod DesktopAndroidBridge::GetMethodID(JavaObject javaClass, const std::string& name,
                                             const std::string& signature) {
    const Object* c = Find(javaClass);
    Log("GetMethodID(" + (c ? c->className : std::string("null")) + ", \"" + name + "\", \"" + signature +
        "\")");
    // In a JNI signature (J)V means one long argument and no result, so this is the only overload
    // that can be looked up.
    if (!c || c->kind != Kind::Class || c->className != VibratorClass || name != "vibrate" ||
        signature != "(J)V")
        return {};
    // The ID comes from the same counter as object handles, so the two never share a number. It is
    // made once and then repeated.
    if (!vibrateLongMethod_) vibrateLongMethod_ = nextHandle_++;
    return JavaMethod{vibrateLongMethod_};
}

void DesktopAndroidBridge::CallVoidMethod(JavaObject object, JavaMethod method,
                                          const std::vector<JavaValue>& args) {
    const Object* o = Find(object);
    Log("CallVoidMethod(" + Describe(JavaValue(object)) + ", " + std::to_string(method.handle) + ", " +
        Describe(args) + ")");
    // vibrateLongMethod_ stays 0 until GetMethodID() has found the method, so that lookup has to
    // come before this call can do anything.
    if (!o || o->kind != Kind::Vibrator || !method || method.handle != vibrateLongMethod_ ||
        args.size() != 1 || !Is<int64_t>(args, 0))
        return;
    // Fills in the same fields as vibrate with a long does in CallVibrator(), so both routes lead
    // to the same request.
    VibrationRecord request;
    request.kind = VibrationRecord::Kind::OneShot;
    request.milliseconds = At<int64_t>(args, 0);
    request.call = "vibrate(long)";
    Vibrator::Request(std::move(request));
}

void DesktopAndroidBridge::Release(JavaObject object) {
    // Classes, the activity and the service live for the run, as their global references do on Android.
    auto it = objects_.find(object.handle);
    // Releasing any other kind, an unknown handle or the same effect twice does nothing.
    if (it != objects_.end() && it->second.kind == Kind::Effect) objects_.erase(it);
}

}  // namespace Engine
