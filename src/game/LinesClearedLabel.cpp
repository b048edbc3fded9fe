#include "src/game/LinesClearedLabel.h"

#include <string>

#include "src/game/GamePlayUI.h"
#include "src/localization/LocalizedTextFormatted.h"

namespace Tilvane {

void LinesClearedLabel::Awake() {
    if (!txtLines) txtLines = GetComponent<Localization::LocalizedTextFormatted>();
}

// The count changes in many places (each clear, a rescue, a new or continued game): following it is simpler
// and surer than listening to all of them.
void LinesClearedLabel::Update(float) {
    GamePlayUI* ui = GamePlayUI::Instance();
    const int lines = ui ? ui->totalLinesCompleted : 0;
    if (lines == shown_ || !txtLines) return;
    shown_ = lines;
    txtLines->formattedValue1 = std::to_string(lines);
    txtLines->Refresh();
}

}  // namespace Tilvane
