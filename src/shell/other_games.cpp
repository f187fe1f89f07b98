/*
 * Gives library classes their behaviour as links to other games: tiles that each open one numbered
 * entry, and a panel with a movable list of entries. Both pass just a number to the OutboundLinks
 * of the Main above them, so neither needs to know where a link leads. The panel's list moves by
 * one entry height at a press, and a flag keeps its moves from overlapping.
 */
#include "shell/other_games.h"

#include "shell/button.h"
#include "shell/main_timeline.h"

namespace pindle {
namespace {

OutboundLinks& linksOf(const Clip& clip)
{
    // The clip must already stand below a Main when this is called.
    return clip.ancestor<Main>()->links();
}

class StoreLinkTile : public Clip {
public:
    /// The tile's place in Settings::tileGames, from 1.
    using Row = int;

    explicit StoreLinkTile(int number) : number_(number) {}

private:
    void created() override
    {
        armButton(*this, On::click, [this] { decorefun(); });
    }

    void decorefun() { linksOf(*this).openTileGame(number_); }

    int number_;
};

// A name's place gives its tile number, from tet_2173 as 1 to o_2328 as 17, so moving a name
// changes which game its tile opens.
constexpr std::array<const char*, std::tuple_size_v<decltype(Settings::tileGames)>> tileClasses{
    "tet_2173",
    "kugl_lo_2199",
    "l_j_p__p_2229",
    "ghrgfrgnhrntn_2254",
    "gjkjhli_______2258",
    "frgeerfhethrh_2262",
    "jkk_2266",
    "gjkulokl_jk_lk____2270",
    "vbmjhvkjhojkhplp_l_2274",
    "gjyfgkiuolioiu_2233",
    "dgjfkjglkk_lo_2237",
    "dghfgjhg_2241",
    "gjyfkiuoi_2245",
    "hjhgkjk_2250",
    "sdfgfdrhdhfh_2325",
    "dhftgujyiugofgdfhg_2321",
    "o_2328"};

/// A list of store links that two arrows move one entry at a time. Each arrow is named for the way the list moves.
class MoreGamesPanel : public Clip {
    static constexpr int entryCount = std::tuple_size_v<decltype(Settings::linkArray)>;
    static constexpr qreal entryHeight = 162;
    static constexpr Duration moveTime = 500ms;
    /// The list makes no move from beyond its limits, and a move from beyond a last stop takes away the arrow.
    static constexpr qreal upLimit = -1000, lastUpStop = -900;
    static constexpr qreal downLimit = 1030, lastDownStop = 1000;
    static constexpr qreal pulseFactor = 1.2;
    static constexpr Duration pulseTime = 500ms, pulseRest = 200ms;
    static constexpr qreal closedY = 1500;
    static constexpr Duration closeTime = 700ms;

    void created() override
    {
        armButton(up(), On::press, [this] { upFun(); });
        armButton(down(), On::press, [this] { downFun(); });
        up().pulse(pulseFactor, pulseTime, pulseRest);
        down().pulse(pulseFactor, pulseTime, pulseRest);
        // Only the up arrow shows at first; the first move up brings this one back.
        down().hide();
        for (int entry = 1; entry <= entryCount; ++entry)
            armButton(list().child("link", entry), On::press, [this, entry] { linkAddFun(entry); });
        armButton(child("close_mc"), On::press, [this] { closeBtnFun(); });
    }

    void linkAddFun(int entry) { linksOf(*this).openPanelGame(entry); }
    void closeBtnFun() { tween({.y = closedY}, closeTime); }
    void endPanFun() { movePanVar_ = false; }

    void upFun()
    {
        // The position before the move decides both tests. At -950 the list still goes to -1112,
        // and the up arrow gives way to the down arrow.
        const qreal y = list().geometry.y;
        if (y > upLimit)
            move(y - entryHeight, down());
        if (y < lastUpStop)
            swapArrows(up(), down());
    }

    void downFun()
    {
        // The mirror of upFun: at 1010 the list goes to 1172 and the down arrow is taken away.
        const qreal y = list().geometry.y;
        if (y < downLimit)
            move(y + entryHeight, up());
        if (y > lastDownStop)
            swapArrows(down(), up());
    }

    /// Does nothing during another move.
    void move(qreal y, Clip& arrowBack)
    {
        // The flag is set and its old value tested in one step. A press during a move starts no
        // second one, as a target reckoned from a half-way position would leave the list out of
        // step with its entries.
        if (std::exchange(movePanVar_, true))
            return;
        arrowBack.show();
        list().tween({.y = y}, moveTime, [this] { endPanFun(); });
    }

    static void swapArrows(Clip& spent, Clip& other)
    {
        spent.hide();
        other.show();
    }

    Clip& list() const { return child("window.clip_mc"); }
    Clip& up() const { return child("up_mc"); }
    Clip& down() const { return child("down_mc"); }

    bool movePanVar_ = false;
};

} // namespace

void bindOtherGames(Library& library)
{
    int number = 0;
    for (const char* className : tileClasses)
        library.bind<StoreLinkTile>(className, ++number);
    library.bind<MoreGamesPanel>("hhyhhhncopy_2084");
}

} // namespace pindle
