#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Tilvane::Testing {

/// The real preferences store in a fresh temporary folder, set as the game's store while it lives.
class TempPrefs {
public:
    TempPrefs() { Open(); }
    ~TempPrefs() { Close(); }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    /// Closes the file and opens it again, as a new launch does.
    void Reopen() {
        Close();
        Open();
    }
    Engine::PreferencesStore& Store() { return *store_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Open() {
        std::string error;
        store_ = Engine::PreferencesStore::Open(file_, error);
        ASSERT_TRUE(store_) << error;
        Engine::PlayerPrefs::SetStore(store_.get());
    }
    void Close() {
        if (Engine::PlayerPrefs::Store() == store_.get()) Engine::PlayerPrefs::SetStore(nullptr);
        store_.reset();
    }

    EngineTests::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "prefs.sqlite3";
    std::unique_ptr<Engine::PreferencesStore> store_;
};

}  // namespace Tilvane::Testing
