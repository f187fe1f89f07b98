#include "shell/language_picker.h"

#include "shell/button.h"

namespace pindle {
namespace {

/// The head and the rows are built alike.
void showLanguage(Clip& holder, const Language& language)
{
    holder.child("txt").setText(language.larr);
    holder.child("flag").gotoAndStop(language.larr1);
}

} // namespace

void LanguagePicker::startfunloc()
{
    showChoice();
    Clip& head = timeline_.child("combobox");
    Clip& list = timeline_.child("langbox");
    list.hide();
    head.showsHandCursor = true;
    // A finger comes over what it touches and never goes out by lifting, so a tap opens the list and leaves it open.
    for (Clip* part : {&head, &list}) {
        part->on(On::over, "over_fun", [this] { timeline_.child("langbox").show(); });
        part->on(On::out, "out_fun", [this] { timeline_.child("langbox").hide(); });
    }
    for (int index = 1; index <= languageCount; ++index) {
        Clip& row = list.child("lb", index);
        showLanguage(row, language(index));
        armButton(row, On::press, [this, &row] { click_fun(row); });
    }
}

void LanguagePicker::click_fun(const Clip& row)
{
    progress_.strloc = numberIn(row.name());
    progress_.loc1 = row.child("txt").text();
    progress_.loc2 = row.child("flag").currentFrame();
    showChoice();
    timeline_.child("Rate_mc.Rate").gotoAndStop(progress_.strloc);
    captions_.getLanguage();
    progress_.loadcook();
    timeline_.child("langbox").hide();
}

void LanguagePicker::showChoice()
{
    Clip& head = timeline_.child("combobox");
    showLanguage(head, language(progress_.strloc));
    if (progress_.loc1)
        head.child("txt").setText(*progress_.loc1);
    if (progress_.loc2)
        head.child("flag").gotoAndStop(*progress_.loc2);
}

} // namespace pindle
