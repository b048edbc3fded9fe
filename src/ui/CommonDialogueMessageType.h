#pragma once

namespace Tilvane {

/// Whether a dialog asks (two buttons) or tells (one).
enum class CommonDialogueMessageType { Info = 0, Confirmation = 1 };

}  // namespace Tilvane
