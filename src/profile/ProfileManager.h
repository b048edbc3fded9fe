#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/game/GameMode.h"
#include "src/profile/AppSettings.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// The player's profile: the four on/off preferences (sound, music, vibration, notifications), the best
/// score of each mode, and the application settings asset. The flags are stored the inverted way older
/// installs wrote them: 0 means on, 1 off, under "isSoundEnabled", "isMusicEnabled", "isVibrationEnabled"
/// and "isNotificationEnabled".
class ProfileManager : public Singleton<ProfileManager> {
public:
    ENGINE_COMPONENT_CLONE(ProfileManager)

    /// Loads the asset and its review lists (first time only), reads the flags and raises the event of
    /// each flag that is off. May run more than once.
    void Initialise();
    /// The "AppSettings" asset, loaded on first use. When it could not be loaded (the scene refuses to
    /// start then) the creation defaults stand in.
    const AppSettings& GetAppSettings();
    /// Why the asset could not be loaded, "" when it was.
    const std::string& AppSettingsError() const { return appSettingsError_; }

    bool IsSoundEnabled() const { return isSoundEnabled; }
    bool IsMusicEnabled() const { return isMusicEnabled; }
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    bool IsNotificationEnabled() const { return isNotificationEnabled; }
    void ToggleSoundStatus();
    void ToggleMusicStatus();
    void TogglVibrationStatus();
    void ToggleNotificationStatus();

    /// The stored best score of the mode ("bestScore_" + the mode's name), 0 when there is none.
    int GetBestScore(GameMode gameMode) const;
    /// Stores `score` as the mode's best score; the caller compares first.
    void SetBestScore(int score, GameMode gameMode);

    /// The numbers of a comma-separated list, in order: each piece is a signed 32-bit decimal with optional
    /// blanks around it; a piece that is not one (an empty piece after a trailing comma, a word) is skipped.
    static std::vector<int> ParseSessionList(const std::string& text);

    std::shared_ptr<const AppSettings> appSettings;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = true;
    bool isNotificationEnabled = true;
    std::vector<int> appLaunchReviewSessions;
    std::vector<int> gameOverReviewSessions;
    bool hasInitialised = false;

    static inline Engine::Event<bool> OnSoundStatusChangedEvent;
    static inline Engine::Event<bool> OnMusicStatusChangedEvent;
    static inline Engine::Event<bool> OnVibrationStatusChangedEvent;
    static inline Engine::Event<bool> OnNotificationStatusChangedEvent;

    static constexpr const char* kSoundKey = "isSoundEnabled";
    static constexpr const char* kMusicKey = "isMusicEnabled";
    static constexpr const char* kVibrationKey = "isVibrationEnabled";
    static constexpr const char* kNotificationKey = "isNotificationEnabled";

    void Start() override;
    /// The haptic generator reads the device's API level while the profile is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Flips one flag, stores the old value (1 = now off) and raises the flag's event.
    static void Toggle(bool& flag, const char* key, const Engine::Event<bool>& changed);
    std::string appSettingsError_;
};

}  // namespace Tilvane
