// The language tables, the picker, and every caption in every language.
#include "artwork/text_layout.h"
#include "shell/shell_fixture.h"

#include <QFile>

#include <set>

namespace pindle {
namespace {

using ShellLanguages = ShellTest;

// Gives the file untouched, because the tests look for the byte order mark and for carriage
// returns in it.
QByteArray bytesOf(const Language& language)
{
    QFile file(QString(":/lang/%1.txt").arg(language.table));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(ShellLanguageTable, GivesTheRestOfTheFirstLineWithTheKey)
{
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and the F of FIRST is one.
    const LanguageTable table("\xEF\xBB\xBF"
                              "FIRST=één\n//HIDDEN=no\n\nLEVEL_10=ten\nLEVEL_1= one \nLEVEL_1=again\nSUM=1+1=2|note\n"
                              "EMPTY=\nRETURN=r\r\nECHO=ECHO=\nECHO=once\n");
    // A key must match whole and in its case, so LEVEL_1 does not find LEVEL_10, and "first" gives
    // nothing. The first of two LEVEL_1 lines wins, with its spaces kept. Text runs on past a
    // second "=" but ends at "|". A line that only repeats its key, as ECHO=ECHO=, is passed over
    // for the next.
    const std::pair<const char*, const char*> cases[] = {{"FIRST", "één"}, {"HIDDEN", ""}, {"LEVEL_1", " one "},
                                                         {"SUM", "1+1=2"}, {"EMPTY", ""},  {"RETURN", "r\r"},
                                                         {"ECHO", "once"}, {"first", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(table.text(key).toStdString(), text) << key;
}

TEST(ShellLanguageTable, EveryLanguageTranslatesEveryKey)
{
    const LanguageTable english(language(1));
    QStringList keys = QString::fromUtf8(bytesOf(language(1))).split('\n').filter("IDS_TR_");
    for (QString& key : keys)
        key = key.section('=', 0, 0);
    // Stops the test if the filter finds too few keys, since the loops below would pass on an
    // empty list. The number has to change whenever a key is added or removed.
    ASSERT_EQ(keys.size(), 58);

    for (int index = 2; index <= languageCount; ++index) {
        SCOPED_TRACE(language(index).table);
        const QByteArray bytes = bytesOf(language(index));
        // A carriage return would become part of the text, as RETURN shows in the test above.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF") && !bytes.contains('\r'));
        const LanguageTable table(bytes);
        int translated = 0;
        for (const QString& key : keys) {
            EXPECT_FALSE(table.text(key).trimmed().isEmpty()) << key.toStdString();
            // Adds 1 for each text that differs from the English one. With 58 keys and at least 40
            // required, up to 18 may be the same.
            translated += table.text(key) != english.text(key);
        }
        EXPECT_GE(translated, 40) << "only the title and loan words such as \"level\" may be as in English";
    }
}

TEST_F(ShellLanguages, APickShowsAtOnceAndIsKept)
{
    // Run after the pick, after a restart and after a won game, so the captions must come from the
    // kept choice and not just from the tap.
    const auto expectFrench = [&] {
        EXPECT_EQ(text("combobox.txt"), "français");
        EXPECT_EQ(text("play_btn.txt"), "jouer");
        EXPECT_EQ(text("Rate.txt"), "noter ce jeu");
        EXPECT_EQ(text("yes_btn.txt"), "oui");
        play("expect frame combobox.flag fr\nexpect hidden langbox");
    };
    play("expect hidden langbox\ntap combobox");
    hands().tap(hands().clip("lb8.flag").boundsOnStage().center());
    expectFrench();
    // The whole object is compared, so a pick may store these three entries and nothing else.
    EXPECT_EQ(stored(), QJsonObject({{"strloc", 8}, {"loc1", "français"}, {"loc2", 8}}));

    restart();
    expectFrench();
    playAndWin(9, 1s);
    EXPECT_EQ(text("heading.txt"), "félicitations");
    hands().tap("Again_btn");
    expectFrench();
}

TEST_F(ShellLanguages, TheListStaysOpenAsAMouseCrossesToItAndClosesWhenItLeaves)
{
    QPointF point = hands().tapPoint("combobox");
    // Goes up in steps of 2 pixels, as y falls towards the top of the stage. The list is checked
    // at every step, so a gap between the button and its entries would show up with the height at
    // which it closed.
    for (; point.y() > hands().clip("lb29").boundsOnStage().top(); point.ry() -= 2) {
        hands().move(point);
        ASSERT_TRUE(hands().isShowing("langbox")) << "at y " << point.y();
    }
    play("move 640 20\nexpect hidden langbox");
}

TEST_F(ShellLanguages, EveryCaptionFitsItsFieldInEveryLanguage)
{
    constexpr qreal smallestLegible = 13; // Stage pixels. Only the store-link tiles come near it.
    // Remembers each field together with its text, so a caption that comes up again on a later
    // screen is not laid out twice.
    std::set<std::pair<const TextField*, QString>> checked;
    const auto checkCaptions = [&] {
        for (const Clip* clip : treeOf(game->shell())) {
            const auto& field = clip->symbol().textField;
            if (!field || !checked.emplace(&*field, clip->text()).second)
                continue;
            SCOPED_TRACE(clip->path() + ": " + clip->text().toStdString());
            const TextLayout layout = layOutText(*field, clip->text());
            // Accents and tails may pass the box by a quarter of the text size above and below,
            // such as 5 pixels at size 20, but by only 1 pixel at the sides.
            const qreal accents = layout.size / 4;
            EXPECT_TRUE(layout.fits);
            EXPECT_TRUE(layout.hasAllGlyphs);
            EXPECT_TRUE(field->box.adjusted(-1, -accents, 1, accents).contains(layout.outline.boundingRect()));
            // The size is scaled to the stage before it is judged: text of size 26 in a clip at
            // half scale comes to 13 and just passes.
            EXPECT_GE(layout.size * clip->toStage().m11(), smallestLegible);
        }
    };
    for (int index = 1; index <= languageCount; ++index) {
        pickLanguage(index);
        checkCaptions();
        hands().tap("play_btn");
        checkCaptions();
        game->level(8);
        openOptions();
        // One tap shows the other face of the sound button and the second brings back the first,
        // so both captions are checked and the next language starts from the same setting.
        for (int face = 1; face <= 2; ++face) {
            hands().tap("sound");
            checkCaptions();
        }
        win();
        checkCaptions();
        playAndWin(9, 1s);
        checkCaptions();
        hands().tap("Again_btn");
    }
}

} // namespace
} // namespace pindle
