/*
 * Gathers the texts, the kind and the listeners of one dialog in a plain value object. The setters
 * go through the private Set and return the same object, so they can be chained in any order, and
 * the last value given to a field wins. Show reads the fields when it is called, so everything
 * must be set before it.
 */
#pragma once
#include <functional>
#include <string>

#include "src/ui/CommonDialogueMessageType.h"

namespace Tilvane {

/// A description of a dialog for the common dialog window, built by chained setters:
///
/// @code
/// CommonDialogueInfo().SetTitle(title).SetMessage(message)
///     .SetMessageType(CommonDialogueMessageType::Confirmation)
///     .SetOnPositiveButtonClickListener([] { ... }).Show();
/// @endcode
class CommonDialogueInfo {
public:
    using Action = std::function<void()>;

    /// The button texts are those of the language current now.
    CommonDialogueInfo();

    // The reference returned is to this object, not a copy. A chain begun on a temporary must
    // therefore end with Show in the same expression, or start from a named variable.
    CommonDialogueInfo& SetTitle(const std::string& v) { return Set(title, v); }
    CommonDialogueInfo& SetMessage(const std::string& v) { return Set(message, v); }
    CommonDialogueInfo& SetMessageType(CommonDialogueMessageType v) { return Set(messageType, v); }
    // The window writes a button's text only along with that button's listener, so a text set
    // without a listener does not reach the label.
    CommonDialogueInfo& SetConfirmButtonText(const std::string& v) { return Set(txtConfirmButtonText, v); }
    CommonDialogueInfo& SetPositiveButtomText(const std::string& v) { return Set(txtPositiveButtonText, v); }
    CommonDialogueInfo& SetNegativeButtonText(const std::string& v) { return Set(txtNegativeButtonText, v); }
    // An empty action counts as no listener at all: passing one does not clear the listener the
    // window already holds.
    CommonDialogueInfo& SetOnConfirmButtonClickListener(Action a) { return Set(onConfirmButtonPressedAction, a); }
    CommonDialogueInfo& SetOnPositiveButtonClickListener(Action a) { return Set(onPositiveButtonPressedAction, a); }
    CommonDialogueInfo& SetOnNegativeButtonClickListener(Action a) { return Set(onNegativeButtonPressedAction, a); }

    CommonDialogueMessageType GetMessageType() const { return messageType; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetMessage() const { return message; }
    const std::string& GetConfirmButtonText() const { return txtConfirmButtonText; }
    const std::string& GetPositiveButtonText() const { return txtPositiveButtonText; }
    const std::string& GetNegativeButtonText() const { return txtNegativeButtonText; }
    const Action& GetOnConfirmButtonClickListener() const { return onConfirmButtonPressedAction; }
    const Action& GetOnPositiveButtonClickListener() const { return onPositiveButtonPressedAction; }
    const Action& GetOnNegativeButtonClickListener() const { return onNegativeButtonPressedAction; }

    /// Opens the common dialog window on top of the stack and fills it from this info.
    void Show() const;

    // Without SetMessageType the dialog shows the confirm button alone.
    CommonDialogueMessageType messageType = CommonDialogueMessageType::Info;
    std::string title;
    std::string message;
    std::string txtConfirmButtonText;
    std::string txtPositiveButtonText;
    std::string txtNegativeButtonText;
    Action onPositiveButtonPressedAction;
    Action onNegativeButtonPressedAction;
    Action onConfirmButtonPressedAction;

private:
    // V is deduced from both arguments, so the value must have exactly the field's type; the
    // setters' parameter types see to that.
    template <class V>
    CommonDialogueInfo& Set(V& field, const V& value) {
        field = value;
        return *this;
    }
};

}  // namespace Tilvane
