/*
 * Gives the game its settings, the player's on/off switches and the best scores. Initialise loads
 * the settings unless it already has them, then reads the four switches from PlayerPrefs and
 * announces those that are off. GetAppSettings initialises on demand, so callers need not wait for
 * Start.
 */
#include "src/profile/ProfileManager.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "src/feedback/HapticFeedbackGenerator.h"
#include "src/profile/AppSettingsLoader.h"

namespace Tilvane {

namespace {

// Returned by reference when the settings did not load, so it has to outlive every caller.
const AppSettings kCreationDefaults{};

// Returns a view into the caller's text, not a copy. The casts are needed because isspace is
// undefined for a negative char.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A key that was never written reads as 0 and so counts as on.
bool StoredOn(const char* key) { return Engine::PlayerPrefs::GetInt(key, 0) == 0; }

}  // namespace

// Keeps the whole int32 numbers of a comma-separated list and skips other pieces: "2, +5,x,7a,10"
// gives 2, 5 and 10. Order and duplicates are kept.
std::vector<int> ProfileManager::ParseSessionList(const std::string& text) {
    std::vector<int> numbers;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        std::string_view piece = Trimmed(rest.substr(0, comma));
        // from_chars accepts no plus sign, so one is removed, but only before a digit; otherwise
        // "+-5" would pass as -5.
        if (piece.size() > 1 && piece.front() == '+' && std::isdigit(static_cast<unsigned char>(piece[1])))
            piece.remove_prefix(1);
        int32_t value = 0;
        auto [end, fault] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && fault == std::errc() && end == piece.data() + piece.size())
            numbers.push_back(value);
        // Tested after the piece is handled, so the last number, with no comma behind it, is kept.
        if (comma == std::string_view::npos) return numbers;
        rest.remove_prefix(comma + 1);
    }
}

void ProfileManager::Start() { Initialise(); }

void ProfileManager::OnEnable() { HapticFeedback::HapticFeedbackGenerator::InitHapticFeedbackGenerator(); }
void ProfileManager::OnDisable() { HapticFeedback::HapticFeedbackGenerator::ReleaseHapticFeedbackGenerator(); }

void ProfileManager::Initialise() {
    if (!appSettings) {
        AppSettingsLoader::Result loaded = AppSettingsLoader::LoadShared();
        appSettings = loaded.settings;
        appSettingsError_ = loaded.error;
        if (appSettings) {
            if (appSettings->showReviewPopupOnLaunch && !appSettings->reviewPopupAppLaunchCount.empty())
                appLaunchReviewSessions = ParseSessionList(appSettings->reviewPopupAppLaunchCount);
            if (appSettings->showReviewPopupOnGameOver && !appSettings->reviewPopupGameOverCount.empty())
                gameOverReviewSessions = ParseSessionList(appSettings->reviewPopupGameOverCount);
        }
    }
    // Set even when the load failed, and before GetAppSettings is called below, which would
    // otherwise call Initialise again without end.
    hasInitialised = true;

    isMusicEnabled = StoredOn(kMusicKey);
    isVibrationEnabled = StoredOn(kVibrationKey);
    isNotificationEnabled = StoredOn(kNotificationKey);
    isSoundEnabled = StoredOn(kSoundKey);

    if (!isSoundEnabled) OnSoundStatusChangedEvent.Raise(false);
    if (!isMusicEnabled) OnMusicStatusChangedEvent.Raise(false);
    if (!isVibrationEnabled) OnVibrationStatusChangedEvent.Raise(false);
    // Forced off without an event and without touching what is stored.
    if (!GetAppSettings().enableVibrations) isVibrationEnabled = false;
    if (!isNotificationEnabled) OnNotificationStatusChangedEvent.Raise(false);
}

const AppSettings& ProfileManager::GetAppSettings() {
    if (!hasInitialised) Initialise();
    return appSettings ? *appSettings : kCreationDefaults;
}

// Switching sound off turns the flag false and stores 1, which StoredOn reads back as off. The
// event comes last, so a listener finds flag and store already changed.
void ProfileManager::Toggle(bool& flag, const char* key, const Engine::Event<bool>& changed) {
    const bool old = flag;
    flag = !old;
    // The stored sense is inverted: 1 when the flag is now off.
    Engine::PlayerPrefs::SetInt(key, old ? 1 : 0);
    changed.Raise(flag);
}

void ProfileManager::ToggleSoundStatus() { Toggle(isSoundEnabled, kSoundKey, OnSoundStatusChangedEvent); }
void ProfileManager::ToggleMusicStatus() { Toggle(isMusicEnabled, kMusicKey, OnMusicStatusChangedEvent); }
void ProfileManager::TogglVibrationStatus() {
    Toggle(isVibrationEnabled, kVibrationKey, OnVibrationStatusChangedEvent);
}
void ProfileManager::ToggleNotificationStatus() {
    Toggle(isNotificationEnabled, kNotificationKey, OnNotificationStatusChangedEvent);
}

// The mode's name is part of the key, so a different name from GameModeName would leave the stored
// score unread.
int ProfileManager::GetBestScore(GameMode gameMode) const {
    return Engine::PlayerPrefs::GetInt("bestScore_" + GameModeName(gameMode), 0);
}

// Stores the score as given, even a lower one; comparing it with GetBestScore is left to the
// caller.
void ProfileManager::SetBestScore(int score, GameMode gameMode) {
    Engine::PlayerPrefs::SetInt("bestScore_" + GameModeName(gameMode), score);
}

}  // namespace Tilvane
