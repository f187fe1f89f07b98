// The store on a real disk, and on a hostile one.
#include "driver/playtest.h"
#include "platform/file_store.h"
#include "shell/progress.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pindle {
namespace {

// Runs the store against real files in a temporary folder and checks what a later start finds
// there. A restart is played by opening a new store, so values are compared with what reached the
// disk and not with what a writer held in memory. Faults that would stop or hang the test itself,
// such as a file size limit, a pipe or a kill, happen in child processes, which report through
// their exit code and their error output.
class StoreOnDisk : public testing::Test {
protected:
    // Reads the folder afresh at each call, so a value seen through it was on disk at that moment.
    FileStore opened() const
    {
        FileStore store(folder.path());
        store.open("Pindle");
        return store;
    }

    void save(int score) const
    {
        FileStore store = opened();
        store.set("gameScore1", score);
        store.flush();
    }

    // Goes round the store to plant raw bytes, replacing the whole file.
    void write(const QByteArray& bytes) const
    {
        QFile file(folder.filePath("Pindle.json"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    /// For a child process: starts, and saves twice more than the file may grow to. Leaves with 0 if the store still
    /// holds what it could not save.
    [[noreturn]] void flushTwiceWithNoRoom(rlim_t room) const
    {
        // Writing past the limit raises this signal, which by default ends the process. Ignored,
        // it lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{room, room}; // Enough for the complaints, which the test keeps in a file.
        setrlimit(RLIMIT_FSIZE, &noRoom);
        FileStore store = opened();
        // Longer than either room the tests give, so neither flush can succeed.
        store.set("loc1", QString(1000, 'x'));
        store.flush();
        store.flush();
        // Leaves at once, without running destructors or exit handlers in the child.
        _exit(store.value("loc1").isString() ? 0 : 1);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir folder;
};

TEST_F(StoreOnDisk, KeepsWhatWasFlushedAndSetsEachDamagedFileAside)
{
    save(5);
    // This store goes away without a flush, so the 6 never reaches the disk.
    opened().set("gameScore1", 6);
    EXPECT_EQ(opened().value("gameScore1"), 5);

    // Cut off before its closing brace. Opening is enough to set it aside, which frees the name
    // for the next damaged file.
    write("{\"gameScore1\": 5");
    EXPECT_TRUE(opened().value("gameScore1").isUndefined());
    // Valid JSON, but not an object, so it counts as damaged too. The first name is taken by now,
    // hence the suffix -2.
    write("[]");
    save(7);
    EXPECT_EQ(opened().value("gameScore1"), 7);
    EXPECT_EQ(read("Pindle.json.damaged"), "{\"gameScore1\": 5");
    EXPECT_EQ(read("Pindle.json.damaged-2"), "[]");
}

TEST_F(StoreOnDisk, AFullDiskCostsOneLineAndKeepsTheOldFile)
{
    save(5);
    // The pattern admits exactly one line, although two flushes fail.
    EXPECT_EXIT(flushTwiceWithNoRoom(300), testing::ExitedWithCode(0), "^Progress is not being saved[^\n]*\n$");
    EXPECT_EQ(opened().value("gameScore1"), 5);
    EXPECT_TRUE(opened().value("loc1").isUndefined());
}

/// A named pipe or a folder in the file's place costs one line and the progress, never the start. Opening a pipe could
/// wait for ever, so each start runs in a child that an alarm ends.
TEST_F(StoreOnDisk, SetsAsideWhatIsNotARegularFileWithoutWaiting)
{
    // One obstacle: mkfifo and mkdir share a signature, so either fits in make, and kind holds the
    // file type bits expected of what is set aside.
    struct Case {
        const char* name;
        int (*make)(const char*, mode_t);
        mode_t kind;
        bool isMadeAfterTheStart;
        const char* complaints;
    };
    const char* const setAside = "^Progress starts afresh: [^\n]* is not a regular file, and is set aside as [^\n]*\n$";
    const std::vector<Case> cases{
        {"a named pipe", mkfifo, S_IFIFO, false, setAside},
        {"a folder", mkdir, S_IFDIR, false, setAside},
        {"a named pipe put in place before the flush", mkfifo, S_IFIFO, true, "^$"}, // Replaced, never written into.
    };
    const QByteArray path = QFile::encodeName(folder.filePath("Pindle.json"));
    // Gives 0 when nothing is there, which matches none of the kinds.
    const auto kindAt = [](const QByteArray& at) {
        struct stat status {};
        return stat(at.constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto startAndSave = [&] {
            // If opening or flushing blocks, the alarm's signal ends the child, and the exit code
            // check fails instead of the test hanging.
            alarm(10);
            if (!each.isMadeAfterTheStart)
                each.make(path.constData(), 0700);
            FileStore store = opened();
            if (each.isMadeAfterTheStart)
                each.make(path.constData(), 0700);
            const bool isEmpty = store.value("gameScore1").isUndefined();
            store.set("gameScore1", 5);
            store.flush();
            _exit(isEmpty ? 0 : 1);
        };
        EXPECT_EXIT(startAndSave(), testing::ExitedWithCode(0), each.complaints);
        EXPECT_EQ(kindAt(path), S_IFREG);
        EXPECT_EQ(opened().value("gameScore1"), 5);
        if (!each.isMadeAfterTheStart) {
            EXPECT_EQ(kindAt(path + ".damaged"), each.kind);
            // Removes a pipe and an empty folder alike. Left in place, it would push the next
            // case's file to another name.
            ASSERT_EQ(std::remove((path + ".damaged").constData()), 0);
        }
        QFile::remove(folder.filePath("Pindle.json"));
    }
}

/// Starting afresh is said once; a save that fails after it is a second fault, and said as well.
TEST_F(StoreOnDisk, AFailureToSaveAfterAPipeWasSetAsideIsStillSaid)
{
    const auto startOnAPipeWithNoRoom = [this] {
        mkfifo(QFile::encodeName(folder.filePath("Pindle.json")).constData(), 0700);
        // Twice the room of the full disk test, since two complaints must fit, but still too
        // little for the 1,000 characters.
        flushTwiceWithNoRoom(600);
    };
    EXPECT_EXIT(startOnAPipeWithNoRoom(), testing::ExitedWithCode(0),
                "^Progress starts afresh: [^\n]*\nProgress is not being saved[^\n]*\n$");
}

TEST_F(StoreOnDisk, AKillDuringAFlushLeavesTheOldOrTheNewContents)
{
    save(5);
    QRandomGenerator random(1);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t writer = fork();
        if (writer == 0) {
            FileStore store = opened();
            // Each writer counts from its own million, so a value above kill * 1'000'000 can only
            // come from this writer, not from an earlier one.
            for (int seconds = kill * 1'000'000 + 1;; ++seconds) {
                // Both keys get the same number before each flush, so a file that mixes two
                // flushes would show as a difference between them.
                store.set("timeCount1", seconds);
                store.set("timeCount2", seconds);
                store.flush();
            }
        }
        // Not before this writer is seen to be flushing.
        const QDeadlineTimer deadline(30s);
        while (opened().value("timeCount1").toInt() <= kill * 1'000'000 && !deadline.hasExpired())
            usleep(100);
        // Up to 3 ms more, so that the kills fall at different points of a flush.
        usleep(random.bounded(3000U));
        ::kill(writer, SIGKILL);
        // Waits until the writer is really gone, so nothing changes the file while it is checked.
        waitpid(writer, nullptr, 0);

        const FileStore found = opened();
        ASSERT_GT(found.value("timeCount1").toInt(), kill * 1'000'000) << "after kill " << kill;
        ASSERT_EQ(found.value("gameScore1"), 5) << "after kill " << kill;
        ASSERT_EQ(found.value("timeCount1"), found.value("timeCount2")) << "after kill " << kill;
    }
}

TEST_F(StoreOnDisk, NoMangledFileStopsTheGameOrLosesAScoreThatCanStillBeRead)
{
    QJsonObject sound{{"strloc", 7}, {"loc1", "日本語"}, {"loc2", 7}, {"selectCnt", 9}};
    for (int level = 1; level <= levelCount; ++level) {
        sound.insert("gameScore" + QString::number(level), 50'000 + level);
        sound.insert("timeCount" + QString::number(level), 100);
    }
    // Characters that carry meaning in JSON, and one byte that is not valid UTF-8.
    const QByteArray noise = "0123456789-.e\"{}[],: x\xff";
    Artwork artwork;
    QRandomGenerator random(1);
    for (int trial = 0; trial < 3000; ++trial) {
        QByteArray bytes = QJsonDocument(sound).toJson(QJsonDocument::Compact);
        // One to three blows, each replacing at most two bytes with up to eleven copies of one
        // noise character. Zero of either makes it a pure insertion or deletion.
        for (int blow = random.bounded(1, 4); blow > 0; --blow) {
            bytes.replace(random.bounded(bytes.size()), random.bounded(3),
                          QByteArray(random.bounded(12), noise[random.bounded(noise.size())]));
        }
        write(bytes);
        FileStore store(folder.path());
        Progress progress(store);
        progress.incFunc(1);

        // Qt's own parser decides what can still be read from the damaged bytes. Only scores that
        // it finds unchanged must survive.
        const QJsonObject readable = QJsonDocument::fromJson(bytes).object();
        for (int level = 1; level <= levelCount; ++level) {
            const QString key = "gameScore" + QString::number(level);
            if (readable.value(key) == sound.value(key)) {
                ASSERT_EQ(opened().value(key), sound.value(key)) << bytes.toStdString();
            }
        }
        if (readable.isEmpty()) {
            ASSERT_EQ(read("Pindle.json.damaged"), bytes);
            // Frees the name, so that the next unreadable trial is set aside under it again.
            QFile::remove(folder.filePath("Pindle.json.damaged"));
        } else if (trial % 10 == 0) {
            ASSERT_NO_THROW(Playtest(artwork, readable).awaitTitle()) << bytes.toStdString();
        }
    }
}

} // namespace
} // namespace pindle
