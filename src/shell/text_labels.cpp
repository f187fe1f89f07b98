/*
 * Binds the label classes to one clip type, TextLabel, and gives each a function that finds its
 * key. When a label enters a frame it puts its work off with a delay; hdd then asks the function
 * for a key, looks it up in the captions of the Main above it and writes the text to the child
 * txt. A table supplies the classes whose key is fixed, while the sound button and the
 * level-complete caption work theirs out each time.
 */
#include "shell/text_labels.h"

#include "shell/main_timeline.h"

namespace pindle {
namespace {

/// Gives the key that a label shows on its present frame.
using KeyOf = std::function<QString(const Clip& label, const Main& shell)>;

/// Fills its field `txt` whenever it enters a frame, once the scripts of the screen around it have run.
class TextLabel : public Clip {
public:
    using Row = KeyOf;

    explicit TextLabel(KeyOf keyOf) : keyOf_(std::move(keyOf)) {}

private:
    void entered(int) override
    {
        delay(0ms, [this] { hdd(); });
    }

    // Runs only after a frame is entered. Nothing else here refreshes the text, so a changed
    // caption shows when the label next enters a frame.
    void hdd()
    {
        // The label may have left the stage during the delay, or may have no Main above it; then
        // its text stays as it is.
        if (Main* shell = ancestor<Main>(); shell && isOnStage())
            child("txt").setText(shell->captions().lookUp(keyOf_(*this, *shell)));
    }

    KeyOf keyOf_;
};

/// The labels of one fixed key: class and key.
constexpr std::pair<const char*, const char*> fixedLabels[] = {
    {"dfuyguji_2047", "IDS_TR_PLAY"},
    {"drryutfi_2048", "IDS_TR_Title"},
    {"Symbol21copy5_9", "IDS_TR_ARE_YOU_SURE"},
    {"Symbol22copy5_10", "IDS_TR_YES"},
    {"Symbol23copy5_11", "IDS_TR_NO"},
    {"NCXH_2160", "IDS_TR_LEVEL_SELECT"},
    {"BXcopy_2167", "IDS_TR_LEVEL_1"},
    {"wt5red7udyrtu_2172", "IDS_TR_LEVEL_2"},
    {"ghjjghkjhlk_2181", "IDS_TR_LEVEL_3"},
    {"dghdghdghgh_2185", "IDS_TR_LEVEL_4"},
    {"yjjjjkukk_2189", "IDS_TR_LEVEL_5"},
    {"ukugjkjkg_2192", "IDS_TR_LEVEL_6"},
    {"jkjkjkjmh_k_2195", "IDS_TR_LEVEL_7"},
    {"dghghjj_2198", "IDS_TR_LEVEL_8"},
    {"jt_2333", "IDS_TR_LEVEL_9"},
    {"NGD_copy_2396", "IDS_TR_MORE_GAMES"},
    {"FXDGB_2336", "IDS_TR_OPTION"},
    {"Symbol16copy9_2342", "IDS_TR_MENU"},
    {"Symbol17copy4_2343", "IDS_TR_WALKTHROUGH"},
    {"Symbol5copy29_2344", "IDS_TR_LEVEL_SELECT"},
    {"hlhjlcopy_2348", "IDS_TR_LEVEL_SCORE"},
    {"dfdsf_2350", "IDS_TR_NEXT"},
    {"CXGH_2351", "IDS_TR_CONGRATULATION"},
    {"NCXHF_2352", "IDS_TR_OVER_ALL_TIME"},
    {"dyhgk_2353", "IDS_TR_GAME_SCORE"},
    {"gyfikoj__plo_copy2_2392", "IDS_TR_REPLAY"},
    {"_7u5_2175", "IDS_TR_STAGE_1"},
    {"l__jl_l_huuioyo_2228", "IDS_TR_STAGE_2"},
    {"gjhgkujli_2231", "IDS_TR_STAGE_3"},
    {"ghjgkljjl_2252", "IDS_TR_STAGE_4"},
    {"dghfkjglkl_2256", "IDS_TR_STAGE_5"},
    {"tjuykuil__2260", "IDS_TR_STAGE_6"},
    {"hjkutlkyilo9__2264", "IDS_TR_STAGE_7"},
    {"gkjlkluk__2268", "IDS_TR_STAGE_8"},
    {"dgjhfkgli_l_2272", "IDS_TR_STAGE_9"},
    {"fgjyikuoiup_2235", "IDS_TR_STAGE_10"},
    {"dfhfjgklk_2239", "IDS_TR_STAGE_11"},
    {"fjgjlk_l___2243", "IDS_TR_STAGE_12"},
    {"hdgfgjhgk_2248", "IDS_TR_STAGE_13"},
    {"ghjfyuiyiouyo_2319", "IDS_TR_STAGE_14"},
    {"sdgfghdfghghj_2327", "IDS_TR_STAGE_15"},
    {"dfhdtujfguytik_2323", "IDS_TR_STAGE_16"},
    {"___2329", "IDS_TR_STAGE_17"},
    {"jyutkuyloi_2265", "IDS_TR_1_LEVEL"},
    {"hkjulik_ol__2269", "IDS_TR_2_LEVEL"},
    {"sfgfsdrhyftgujyfik_2320", "IDS_TR_3_LEVEL"},
    {"bjgklp_op__2232", "IDS_TR_5_LEVEL"},
    {"dfhggfghljk_2244", "IDS_TR_7_LEVEL"},
    {"dfhgdttyruyr6uity_2330", "IDS_TR_9_LEVEL"},
};

/// The sound button says what pressing it will do.
QString soundButtonKey(const Clip& button, const Main&)
{
    // The frame is read when the label fills, so a change of face brings a new caption with it.
    return button.currentFrame() == OptionsPanel::mutedFace ? "IDS_TR_SOUND_ON" : "IDS_TR_SOUND_OFF";
}

QString levelCompleteKey(const Clip&, const Main& shell)
{
    // For level 3 the key is IDS_TR_LEVELCOM_3. The level is asked of the shell at each filling,
    // not at binding.
    return "IDS_TR_LEVELCOM_" + QString::number(shell.lev());
}

} // namespace

void bindTextLabels(Library& library)
{
    // Each closure keeps its own copy of the pointer, which leads to a string literal and so stays
    // valid after the loop.
    for (const auto& [className, key] : fixedLabels)
        library.bind<TextLabel>(className, [key = key](const Clip&, const Main&) { return QString(key); });
    library.bind<TextLabel>("Symbol25_2345", soundButtonKey);
    library.bind<TextLabel>("rtretertcopy_2347", levelCompleteKey);
}

} // namespace pindle
