#include "window/desktop/theme_sounds.h"

#include <canberra.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Each sound's name in the sound naming rules, then the freedesktop theme's sound played when the
// theme has none of that name (the freedesktop theme has no game sounds). The theme's names fall
// back on their own from "a-b-c" to "a-b" and "a".
struct TThemeNames {
    const char* name;
    const char* fallback;
};

TThemeNames NamesOf(TSound sound) {
    switch (sound) {
    case TSound::OwnMove:
        return {"game-human-move", "audio-volume-change"};
    case TSound::ComputerMove:
        return {"game-computer-move", "message"};
    case TSound::Refused:
        return {"bell", nullptr};
    case TSound::Threat:
        return {"dialog-warning", nullptr};
    case TSound::Win:
        return {"game-over-winner", "complete"};
    }
    return {"bell", nullptr};
}

// Sounds that wait longer than this are no longer news: the oldest go first.
constexpr std::size_t MostWaiting = 4;
// One id for all the game's sounds, which none cancels.
constexpr uint32_t SoundId = 1;

int PlayNamed(ca_context* context, const char* name) {
    // Kept in the sound server's cache while it has room, for the next moves.
    return ca_context_play(context, SoundId, CA_PROP_EVENT_ID, name, CA_PROP_CANBERRA_CACHE_CONTROL,
                           "volatile", nullptr);
}

} // namespace

struct TThemeSounds::TWorker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<TSound> waiting;
    bool stop = false;
    std::thread thread;

    void Run();
};

// The context is made, and the sound server reached, on this thread only.
void TThemeSounds::TWorker::Run() {
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) context = nullptr;
    if (context)
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Le jeu des trivonnes",
                                CA_PROP_APPLICATION_ID, "org.trivonnes.trivonnes",
                                CA_PROP_APPLICATION_ICON_NAME, "org.trivonnes.trivonnes", nullptr);
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop || !waiting.empty(); });
        if (stop) break;
        const TSound sound = waiting.front();
        waiting.pop_front();
        lock.unlock();
        if (!context) continue;
        const TThemeNames names = NamesOf(sound);
        // No sound server or device: nothing to play on, and nothing said.
        if (PlayNamed(context, names.name) == CA_ERROR_NOTFOUND && names.fallback)
            PlayNamed(context, names.fallback);
    }
    if (context) ca_context_destroy(context);
}

TThemeSounds::TThemeSounds() : worker_(std::make_unique<TWorker>()) {}

TThemeSounds::~TThemeSounds() {
    if (!worker_->thread.joinable()) return;
    {
        const std::scoped_lock lock(worker_->mutex);
        worker_->stop = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
}

void TThemeSounds::Play(TSound sound) {
    {
        const std::scoped_lock lock(worker_->mutex);
        if (!worker_->thread.joinable())
            worker_->thread = std::thread([worker = worker_.get()] { worker->Run(); });
        if (worker_->waiting.size() >= MostWaiting) worker_->waiting.pop_front();
        worker_->waiting.push_back(sound);
    }
    worker_->wake.notify_one();
}
