/*
 * Fills the fixed captions and answers single lookups, both from the table that the language index
 * picks at that moment.
 */
#include "shell/captions.h"

#include "shell/screens.h"

namespace pindle {

// All the tables are read here, once, so changing the index needs no reload.
Captions::Captions(Clip& timeline, const int& strloc)
    : timeline_(timeline), strloc_(strloc), tables_(languages.begin(), languages.end())
{
}

void Captions::getLanguage()
{
    locText("gamesClose_mc.aru.txt", "IDS_TR_ARE_YOU_SURE");
    locText("gamesClose_mc.yes_btn.txt", "IDS_TR_YES");
    locText("gamesClose_mc.no_btn.txt", "IDS_TR_NO");
    if (timeline_.currentLabel() == screens::title) {
        locText("play_btn.txt", "IDS_TR_PLAY");
        locText("title1.txt", "IDS_TR_Title");
    }
}

QString Captions::lookUp(const QString& key)
{
    getLanguage();
    return text(key);
}

} // namespace pindle
