// The title screen's language picker: a head, and a list that is open while the pointer is over either.
#pragma once

#include "shell/captions.h"
#include "shell/progress.h"

namespace pindle {

class LanguagePicker {
public:
    LanguagePicker(Clip& timeline, Progress& progress, Captions& captions)
        : timeline_(timeline), progress_(progress), captions_(captions)
    {
    }

    /// Fills and arms the picker, on each entry of the title screen.
    void startfunloc();

private:
    void click_fun(const Clip& row);
    void showChoice();

    Clip& timeline_;
    Progress& progress_;
    Captions& captions_;
};

} // namespace pindle
