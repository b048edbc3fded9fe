#include "engine/platform/Vibrator.h"

#include <algorithm>

namespace Engine {
namespace {

struct VibratorState {
    bool hasVibrator = false;
    std::function<void(const VibrationRecord&)> handler;
    std::vector<VibrationRecord> records;
};

VibratorState& State() {
    static VibratorState state;
    return state;
}

void Submit(VibrationRecord record) {
    VibratorState& state = State();
    state.records.push_back(std::move(record));
    if (state.handler) state.handler(state.records.back());
}

}  // namespace

bool Vibrator::HasVibrator() { return State().hasVibrator; }
void Vibrator::SetHasVibrator(bool hasVibrator) { State().hasVibrator = hasVibrator; }

bool Vibrator::Vibrate(int64_t milliseconds) {
    if (milliseconds <= 0) return false;
    VibrationRecord record;
    record.kind = VibrationRecord::Kind::OneShot;
    record.milliseconds = milliseconds;
    Submit(std::move(record));
    return true;
}

bool Vibrator::VibratePattern(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    const bool validTimings =
        !timings.empty() && std::all_of(timings.begin(), timings.end(), [](int64_t t) { return t >= 0; });
    const bool validAmplitudes = (amplitudes.empty() || amplitudes.size() == timings.size()) &&
                                 std::all_of(amplitudes.begin(), amplitudes.end(), [](int a) {
                                     return a == DefaultAmplitude || (a >= 0 && a <= 255);
                                 });
    const bool validRepeat = repeat >= -1 && repeat < static_cast<int>(timings.size());
    if (!validTimings || !validAmplitudes || !validRepeat) return false;
    VibrationRecord record;
    record.kind = VibrationRecord::Kind::Pattern;
    record.timings = std::move(timings);
    record.amplitudes = std::move(amplitudes);
    record.repeat = repeat;
    Submit(std::move(record));
    return true;
}

void Vibrator::Cancel() {
    VibrationRecord record;
    record.kind = VibrationRecord::Kind::Cancel;
    Submit(std::move(record));
}

void Vibrator::SetHandler(std::function<void(const VibrationRecord&)> handler) {
    State().handler = std::move(handler);
}
const std::vector<VibrationRecord>& Vibrator::Records() { return State().records; }
void Vibrator::ClearRecords() { State().records.clear(); }

}  // namespace Engine
