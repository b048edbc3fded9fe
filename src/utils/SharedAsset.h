#pragma once
#include <memory>

namespace Tilvane::Utils {

/// The settings asset a loader reads once for the whole run. `Result` has `settings` (a shared pointer to the
/// record) and `Ok()`. A failure is not kept, so a later call reads the file again.
///
///     static Result LoadShared() { return Utils::SharedAsset<Result>::Get(&Load); }
template <class Result>
class SharedAsset {
public:
    static Result Get(Result (*load)()) {
        Result& kept = Kept();
        if (kept.settings) return kept;
        Result loaded = load();
        if (loaded.Ok()) kept = loaded;
        return loaded;
    }
    /// Makes `settings` the shared asset (tests); null forgets it.
    static void Set(decltype(Result::settings) settings) { Kept() = Result{std::move(settings), {}}; }

private:
    static Result& Kept() {
        static Result kept;
        return kept;
    }
};

}  // namespace Tilvane::Utils
