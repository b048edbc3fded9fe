/*
 * Checks vibration requests, keeps a bounded record of them and passes them to an installed
 * handler. The convenience calls each build a VibrationRecord and go through Request, which
 * validates, stores and then notifies, in that order. The flag, the handler and the records live
 * in one process-wide state object. The device flag is only stored and reported: requests are
 * accepted and recorded without it.
 */
#include "engine/platform/Vibrator.h"

#include <algorithm>

namespace Engine {
namespace {

struct VibratorState {
    bool hasVibrator = false;
    std::function<void(const VibrationRecord&)> handler;
    std::vector<VibrationRecord> records;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
VibratorState& State() {
    static VibratorState state;
    return state;
}

bool ValidPattern(const VibrationRecord& r) {
    const bool validTimings = !r.timings.empty() && std::all_of(r.timings.begin(), r.timings.end(),
                                                                [](int64_t t) { return t >= 0; });
    const bool validAmplitudes = (r.amplitudes.empty() || r.amplitudes.size() == r.timings.size()) &&
                                 std::all_of(r.amplitudes.begin(), r.amplitudes.end(), [](int a) {
                                     return a == Vibrator::DefaultAmplitude || (a >= 0 && a <= 255);
                                 });
    // The cast keeps the comparison signed: against an unsigned size, -1 would turn into a huge
    // number and be refused. With three timings, -1 to 2 pass and 3 fails.
    const bool validRepeat = r.repeat >= -1 && r.repeat < static_cast<int>(r.timings.size());
    return validTimings && validAmplitudes && validRepeat;
}

}  // namespace

bool Vibrator::Accepts(const VibrationRecord& r) {
    switch (r.kind) {
        case VibrationRecord::Kind::OneShot:
            return r.milliseconds > 0 &&
                   (r.amplitude == Vibrator::DefaultAmplitude || (r.amplitude >= 1 && r.amplitude <= 255));
        case VibrationRecord::Kind::Pattern:
            return ValidPattern(r);
        case VibrationRecord::Kind::Cancel:
            return true;
    }
    // Reached only by a kind outside the enumerators, such as one made by a cast.
    return false;
}

bool Vibrator::HasVibrator() { return State().hasVibrator; }
void Vibrator::SetHasVibrator(bool hasVibrator) { State().hasVibrator = hasVibrator; }

bool Vibrator::Request(VibrationRecord record) {
    if (!Accepts(record)) return false;
    VibratorState& state = State();
    // The older half goes at once: dropping one record a request would move all the others every time.
    if (state.records.size() >= MaxRecords)
        state.records.erase(state.records.begin(), state.records.begin() + MaxRecords / 2);
    // At 4096 records 2048 have just gone, so this leaves 2049.
    state.records.push_back(std::move(record));
    // The handler gets a reference into the vector, valid only until the records change; it must
    // copy what it wants to keep.
    if (state.handler) state.handler(state.records.back());
    return true;
}

bool Vibrator::Vibrate(int64_t milliseconds) {
    VibrationRecord record;
    record.kind = VibrationRecord::Kind::OneShot;
    record.milliseconds = milliseconds;
    return Request(std::move(record));
}

bool Vibrator::VibratePattern(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    VibrationRecord record;
    record.kind = VibrationRecord::Kind::Pattern;
    record.timings = std::move(timings);
    record.amplitudes = std::move(amplitudes);
    record.repeat = repeat;
    return Request(std::move(record));
}

void Vibrator::Cancel() {
    VibrationRecord record;
    record.kind = VibrationRecord::Kind::Cancel;
    Request(std::move(record));
}

void Vibrator::SetHandler(std::function<void(const VibrationRecord&)> handler) {
    State().handler = std::move(handler);
}
// This is the live list, not a snapshot: later requests and ClearRecords show through it.
const std::vector<VibrationRecord>& Vibrator::Records() { return State().records; }
void Vibrator::ClearRecords() { State().records.clear(); }

}  // namespace Engine
