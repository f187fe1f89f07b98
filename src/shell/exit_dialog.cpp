/*
 * Puts the dialog up at once and fades it away on no; yes runs the caller's action and leaves the
 * dialog standing.
 */
#include "shell/exit_dialog.h"

#include "display/stage.h"
#include "shell/button.h"

namespace pindle {
namespace {

constexpr QPointF shownAt{647, 381};
constexpr qreal hiddenY = 1500;
constexpr Duration fadeTime = 700ms;

/// The no button fades the dialog out.
void noFunclose1(Clip& dialog)
{
    dialog.tween({.alpha = 0}, fadeTime, [&dialog] {
        dialog.hide();
        dialog.geometry.y = hiddenY;
    });
}

} // namespace

void showExitDialog(Clip& dialog, Action onYes)
{
    // A fade still running would end by hiding the dialog that is being shown again.
    dialog.stage().tweens().cancel(dialog);
    dialog.geometry.alpha = 1;
    dialog.moveTo(shownAt);
    dialog.show();
    armButton(dialog.child("yes_btn"), On::press, std::move(onYes));
    armButton(dialog.child("no_btn"), On::press, [&dialog] { noFunclose1(dialog); });
}

} // namespace pindle
