// The life that all eight kinds of lock share: arming, guard, precondition, solving and the finish.
#pragma once

#include "room/props.h"

namespace pindle {

/// A lock knows no level. It is made afresh whenever its frame is shown; only what it changed in the room lasts.
class Lock : public Prop {
public:
    struct Life {
        Duration arming = 100ms;
        /// While this is set, the lock ignores every tap.
        std::optional<Flag> guard;
        /// The solve precondition. Each kind says when it tests it.
        Condition needs;
        /// At the solving tap, before anything else.
        Step onSolve;
        bool asksForInterstitial = true;
        /// With none, the finish runs within the solving tap.
        Duration finishDelay = 300ms;
        /// What the lock does to its room. Skipped if the lock has left the stage by then.
        Step finish;
    };

    /// Its controls take no more taps. Only the button and switch locks stay live once solved.
    bool isInert() const { return isInert_; }

protected:
    explicit Lock(Life life) : life_(std::move(life)) {}

    /// Wires the controls, once the arming delay has passed.
    virtual void startfun() = 0;

    void wire(Clip& control, On event, Action action);
    /// Wires `<prefix>1` … `<prefix><count>`; the action is given the number of the one tapped.
    void wireAll(std::string_view prefix, int count, On event, const std::function<void(int)>& action);
    bool isAllowed() { return life_.needs(cue()); }
    void makeInert();
    void solve();

private:
    void created() override;

    Life life_;
    std::vector<std::pair<std::weak_ptr<Clip>, On>> controls_;
    bool isInert_ = false;
};

} // namespace pindle
