/*
 * Turns the states, triggers and presets of a window file's animator into calls on the Animator,
 * and answers an empty string or a message with the path to the faulty value. States hold curves
 * and curves hold keys, so ReadStates goes through ReadCurve to ReadKeys, and the indexes are put
 * in front of a fault on its way back up. ReadPreset looks up a named entry and feeds it through
 * the same two public readers, so presets and clips written in place obey the same rules. States
 * and triggers added before a fault stay in the animator.
 */
#include "engine/scenefile/AnimatorReader.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetLoader.h"

namespace Engine {

namespace {

// The match with a curve's "property" is exact, case included.
const std::pair<const char*, AnimatedProperty> kProperties[] = {
    {"ScaleX", AnimatedProperty::ScaleX},         {"ScaleY", AnimatedProperty::ScaleY},
    {"ScaleUniform", AnimatedProperty::ScaleUniform}, {"AnchoredX", AnimatedProperty::AnchoredX},
    {"AnchoredY", AnimatedProperty::AnchoredY},   {"RotationZ", AnimatedProperty::RotationZ},
    {"GroupAlpha", AnimatedProperty::GroupAlpha}, {"GraphicAlpha", AnimatedProperty::GraphicAlpha},
};

// Keys go straight into the curve as they are read, so after a fault it holds the ones before the
// bad key; ReadCurve then drops it. Tangents left out become 0, flat at the key: [0.2, 1] is added
// as {0.2, 1, 0, 0}.
std::string ReadKeys(const SceneJson& keys, AnimationCurve& curve) {
    if (!keys.is_array() || keys.empty()) return "keys: expected an array of [time, value] keys";
    for (size_t i = 0; i < keys.size(); ++i) {
        std::vector<float> k;
        std::string fault = FieldCodec::Read(keys[i], k);
        // A lone tangent (three numbers) is refused too. The indexing of k below relies on this
        // check.
        if (fault.empty() && k.size() != 2 && k.size() != 4) fault = "expected [time, value] or [time, value, in, out]";
        if (!fault.empty()) return "keys[" + std::to_string(i) + "]: " + fault;
        curve.AddKey({k[0], k[1], k.size() == 4 ? k[2] : 0, k.size() == 4 ? k[3] : 0});
    }
    return {};
}

// The state receives the curve as the very last step, so a faulty entry adds nothing to it. When
// "keys" is present, "from", "to" and "ease" are not looked at.
std::string ReadCurve(const SceneJson& entry, float length, AnimatorState& state) {
    if (!entry.is_object() || !entry.contains("property")) return "expected an object with a \"property\"";
    std::string name;
    // A property that isn't a text leaves the name empty and ends in the "unknown" message below.
    FieldCodec::Read(entry["property"], name);
    const AnimatedProperty* property = nullptr;
    for (const auto& [text, p] : kProperties)
        if (name == text) property = &p;
    if (!property) return "property: unknown \"" + name + "\"";
    AnimationCurve curve;
    if (entry.contains("keys")) {
        if (std::string fault = ReadKeys(entry["keys"], curve); !fault.empty()) return fault;
    } else {
        float from = 0, to = 0;
        std::string ease = "EaseInOut";
        std::string fault;
        if (!entry.contains("from") || !entry.contains("to")) return "expected \"keys\" or \"from\" and \"to\"";
        if (fault.empty()) fault = FieldCodec::Read(entry["from"], from);
        if (fault.empty()) fault = FieldCodec::Read(entry["to"], to);
        if (fault.empty() && entry.contains("ease")) fault = FieldCodec::Read(entry["ease"], ease);
        if (!fault.empty()) return fault;
        // The short form runs from time 0 to the state's length: from 0, to 1 and length 0.3 give
        // a curve from (0, 0) to (0.3, 1).
        if (ease == "Linear")
            curve = AnimationCurve::Linear(0, from, length, to);
        else if (ease == "EaseInOut")
            curve = AnimationCurve::EaseInOut(0, from, length, to);
        else
            return "ease: expected Linear or EaseInOut";
    }
    state.curves.emplace_back(*property, std::move(curve));
    return {};
}

}  // namespace

// A state is built in a local and handed over once all its parts are read, so the animator gets no
// half-read state. A fault deep inside comes out as "[2]: curves[0]: keys[1]: ...".
std::string AnimatorReader::ReadStates(Animator& animator, const SceneJson& states) {
    if (!states.is_array()) return "expected an array of states";
    for (size_t i = 0; i < states.size(); ++i) {
        const SceneJson& s = states[i];
        const std::string at = "[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("name")) return at + ": expected an object with a \"name\"";
        AnimatorState state;
        std::string fault = FieldCodec::Read(s["name"], state.name);
        // The length has to be read before the curves, wherever it stands in the JSON object,
        // because short-form curves end at it.
        if (fault.empty() && s.contains("length")) fault = FieldCodec::Read(s["length"], state.length);
        if (fault.empty() && s.contains("loop")) fault = FieldCodec::Read(s["loop"], state.loop);
        if (fault.empty() && s.contains("next")) fault = FieldCodec::Read(s["next"], state.next);
        if (fault.empty() && s.contains("curves")) {
            if (!s["curves"].is_array()) fault = "curves: expected an array";
            for (size_t c = 0; fault.empty() && c < s["curves"].size(); ++c)
                if (std::string f = ReadCurve(s["curves"][c], state.length, state); !f.empty())
                    fault = "curves[" + std::to_string(c) + "]: " + f;
        }
        if (!fault.empty()) return at + ": " + fault;
        animator.AddState(std::move(state));
    }
    return {};
}

// State names are passed on as written; whether such a state exists isn't checked here.
std::string AnimatorReader::ReadTriggers(Animator& animator, const SceneJson& triggers) {
    if (!triggers.is_object()) return "expected an object of trigger: state";
    for (const auto& item : triggers.items()) {
        std::string state;
        if (std::string fault = FieldCodec::Read(item.value(), state); !fault.empty()) return item.key() + ": " + fault;
        animator.AddTrigger(item.key(), state);
    }
    return {};
}

std::string AnimatorReader::ReadPreset(Animator& animator, const SceneJson& name) {
    std::string preset;
    if (std::string fault = FieldCodec::Read(name, preset); !fault.empty()) return fault;
    // Read once a run: every window names one of a few presets.
    static std::string loadedFrom;
    static SceneJson presets;
    const std::string root = AssetLoader::Root().string();
    // The parsed presets are kept for as long as the asset root stays the same. The root is noted
    // after a successful load, so a failed one is tried again at the next call.
    if (loadedFrom != root) {
        auto json = AssetLoader::LoadJson(PresetAsset);
        if (!json) return json.Error().Message();
        presets = std::move(json.Value());
        loadedFrom = root;
    }
    if (!presets.is_object() || !presets.contains(preset))
        return "no preset \"" + preset + "\" in " + std::string(PresetAsset) + ".json";
    const SceneJson& p = presets[preset];
    std::string fault;
    // All three parts are optional and are applied in this order, whatever their order in the
    // preset; the first fault skips the rest.
    if (p.contains("states")) fault = ReadStates(animator, p["states"]);
    if (fault.empty() && p.contains("triggers")) fault = ReadTriggers(animator, p["triggers"]);
    if (fault.empty() && p.contains("defaultState")) {
        std::string state;
        fault = FieldCodec::Read(p["defaultState"], state);
        if (fault.empty()) animator.SetDefaultState(state);
    }
    return fault.empty() ? fault : std::string(PresetAsset) + ".json: " + preset + ": " + fault;
}

}  // namespace Engine
