#include "run/WalletCount.h"

#include "run/RunState.h"

// A running count's bookkeeping. It is a local of the count's coroutine body, so it lives
// exactly as long as the routine's frame.
class WalletCount::Record {
  public:
    Record(engine::Component* owner, int sign, int steps)
        : owner(owner), sign(sign), remaining(steps), next(s_head) {
        if (next) next->prev = this;
        s_head = this;
    }
    ~Record() {
        if (prev)
            prev->next = next;
        else
            s_head = next;
        if (next) next->prev = prev;
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    static inline Record* s_head = nullptr;

    engine::Component* owner;
    int sign;                // +1 adds to the wallet, -1 takes away, 0 only steps
    int remaining;           // steps not yet taken
    bool ended = false;      // EndAll has ended it; it takes no further step
    bool stopAsked = false;  // EndAll has asked its owner to stop it
    Record* prev = nullptr;
    Record* next;
};

void WalletCount::StartOn(engine::Component& owner, int amount, int direction,
                          engine::GameObject* spendMark) {
    owner.StartRoutine(kRoutineName, CountDiaRoutine(owner, amount, direction, spendMark));
}

engine::Routine WalletCount::CountDiaRoutine(engine::Component& owner, int amount, int direction,
                                             engine::GameObject* spendMark) {
    const int sign = direction == 1 ? 1 : (direction == 2 ? -1 : 0);
    Record count(&owner, sign, amount > 0 ? amount : 0);
    for (int step = 1; step <= amount; ++step) {
        if (count.ended) co_return;
        if (direction == 2) {
            RunState::dia -= 1;
            if (spendMark) spendMark->SetActive(true);
        } else if (direction == 1) {
            RunState::dia += 1;
        }
        if (!count.ended) count.remaining = amount - step;  // the step may have ended it
        if (amount >= 100)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitSeconds{0.001f};
    }
}

int WalletCount::Pending() {
    int pending = 0;
    for (const Record* r = Record::s_head; r; r = r->next) pending += r->sign * r->remaining;
    return pending;
}

int WalletCount::Total() {
    return RunState::dia + Pending();
}

int WalletCount::Running() {
    int running = 0;
    for (const Record* r = Record::s_head; r; r = r->next) ++running;
    return running;
}

void WalletCount::EndAll() {
    // First end every count where it stands, so Pending() is 0 even for a count whose frame
    // cannot be destroyed right now (one that is executing is destroyed when it next suspends).
    for (Record* r = Record::s_head; r; r = r->next) {
        r->ended = true;
        r->remaining = 0;
    }
    // Then stop them by name, one owner at a time. Stopping destroys frames and so unlinks
    // records under our feet: start again from the head after each owner.
    for (;;) {
        Record* r = Record::s_head;
        while (r && r->stopAsked) r = r->next;
        if (!r) return;
        engine::Component* owner = r->owner;
        for (Record* o = Record::s_head; o; o = o->next)
            if (o->owner == owner) o->stopAsked = true;
        owner->StopRoutine(kRoutineName);
    }
}

void WalletCount::FinishAll() {
    RunState::dia = Total();
    EndAll();
}
