#pragma once
#include <string>

#include "engine/scenefile/FieldCodec.h"

namespace Engine {

class Animator;

/// Reads an animator's clips from a window file. `states` is a list of
/// `{"name", "length", "loop", "next", "curves": [...]}`, each curve `{"property": "ScaleUniform",
/// "keys": [[time, value], [time, value, inTangent, outTangent], ...]}` or the short form
/// `{"property": ..., "from": v0, "to": v1, "ease": "Linear"|"EaseInOut"}` over the state's length;
/// `triggers` maps trigger names to states; `defaultState` names the state played on enabling.
/// `preset` takes all three from a named entry of "windows/Animations.json", so that every window opens
/// and closes alike without repeating the clips.
class AnimatorReader {
public:
    static std::string ReadStates(Animator& animator, const SceneJson& states);
    static std::string ReadTriggers(Animator& animator, const SceneJson& triggers);
    static std::string ReadPreset(Animator& animator, const SceneJson& name);

    static constexpr const char* PresetAsset = "windows/Animations";
};

}  // namespace Engine
