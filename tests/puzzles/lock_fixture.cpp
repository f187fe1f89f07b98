/*
 * Puts one lock in a small room under a shell that only counts interstitials, so that a lock can
 * be tested without a real level. Placing a lock binds the shell and the room before showing the
 * markup that names them, then keeps the room and sets the flag that lets the lock be solved. The
 * other helpers write numbered controls, tap them by digit and read their frames back.
 */
#include "puzzles/lock_fixture.h"

namespace pindle {
namespace {

struct CountingShell : Clip, Shell {
    explicit CountingShell(int& interstitials) : interstitials(interstitials) {}

    void startClock(int) override {}
    void showOphide(bool) override {}
    void interAdFun() override { ++interstitials; }
    void hideOptions() override {}
    void scoreFunc(int) override {}
    void incFunc() override {}
    void showScreen(std::string_view) override {}

    int& interstitials;
};

struct BareRoom : Room {
    BareRoom() : Room(1, {}, {}, 0) {}
};

} // namespace

void LockFixture::placeLock(const QString& content)
{
    library.bind("shell", [this] { return std::make_shared<CountingShell>(interstitials); });
    library.bind<BareRoom>("room");
    // The lock is only on frame 1 of the room, so a test takes it away by sending the room to
    // frame 2.
    Clip& top = show(R"|(<g id="top" data-class="shell"><g data-name="room" data-class="room" data-frames="2">
        <g data-on="1" data-name="lock" data-class="lock" transform="translate(300 300) scale(2)">)|" +
                     content + "</g></g></g>");
    room = dynamic_cast<Room*>(&top.child("room"));
    room->set(allowed);
}

QString LockFixture::controls(const QString& prefix, int last, int frames, int first, const QString& inside)
{
    QString markup;
    for (int number = first; number <= last; ++number) {
        // Controls are 30 wide and 40 apart: number 3 covers x 120 to 150.
        markup += QString(R"(<g data-name="%1%2" data-frames="%3"><rect x="%4" width="30" height="30"/>%5</g>)")
                      .arg(prefix)
                      .arg(number)
                      .arg(frames)
                      .arg(40 * number)
                      .arg(inside);
    }
    return markup;
}

void LockFixture::tapEach(const std::string& prefix, std::string_view digits)
{
    // One character is one control, so p10 needs a tap of its own.
    for (const char digit : digits)
        hands.tap(prefix + digit);
}

std::string LockFixture::frames(int count)
{
    std::string shown;
    for (int number = 1; number <= count; ++number)
        shown += (number > 1 ? " " : "") + std::to_string(room->child("lock").child("s", number).currentFrame());
    return shown;
}

} // namespace pindle
