// FluidSynth behind the MidiSynth interface, in the music program alone.

#include "audio/music/fluid_errors.h"
#include "audio/music/midi_synth.h"

#include <fluidsynth.h>
#include <glib.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace {

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
// A synthesiser that plays with the font another one holds: the font is
// taken off before it goes, or it would be deleted with it.
struct BorrowingSynthDeleter {
    void operator()(fluid_synth_t* s) const
    {
        fluid_synth_all_sounds_off(s, -1);
        while (fluid_synth_sfcount(s) > 0)
            fluid_synth_remove_sfont(s, fluid_synth_get_sfont(s, 0));
        delete_fluid_synth(s);
    }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};
using Settings = std::unique_ptr<fluid_settings_t, SettingsDeleter>;
using Synth = std::unique_ptr<fluid_synth_t, SynthDeleter>;
using PlayingSynth = std::unique_ptr<fluid_synth_t, BorrowingSynthDeleter>;
using Player = std::unique_ptr<fluid_player_t, PlayerDeleter>;

constexpr double kRate = 44100.0;
constexpr int kLongestRingOut = 4 * 44100;  // frames after the end; past any usual release
constexpr int kSustain = 64;
constexpr int kSostenuto = 66;
constexpr int kSetTempo = 0x51;  // the meta event's type as FluidSynth hands it on
// What one piece may cost: General MIDI players sound 24 to 64 notes at once,
// bend at most two octaves and tune a channel by at most two octaves.
constexpr int kPolyphony = 64;
constexpr int kWidestBend = 24;  // semitones
constexpr int kControlChange = 0xb0;
constexpr int kDataEntry = 6;
constexpr int kDataEntryFine = 38;
// FluidSynth's default gain (0.2) leaves a General MIDI song some 25 dB below
// the cues; this puts its loudest parts a few dB under full scale.
constexpr double kGain = 1.0;

// The SoundFont generators a piece may move through NRPNs that change a
// voice's pitch, with how far: a voice far above its sample costs many times
// its share to render, and an LFO or envelope swinging it by tens of octaves
// makes one block take seconds.
struct PitchLimit {
    fluid_gen_type gen;
    double lowest;
    double highest;
};
// clang-format off
constexpr PitchLimit kPitchLimits[] = {
    {GEN_COARSETUNE, -24.0, 24.0},      // semitones
    {GEN_FINETUNE, -100.0, 100.0},      // cents
    {GEN_MODLFOTOPITCH, -2400.0, 2400.0},  // cents
    {GEN_VIBLFOTOPITCH, -2400.0, 2400.0},
    {GEN_MODENVTOPITCH, -2400.0, 2400.0},
    {GEN_SCALETUNE, -100.0, 100.0},      // cents a key, added to the usual 100
};
// clang-format on

// The music goes to our own output, never to a FluidSynth driver. With none
// registered, new_fluid_settings does not ask every driver (SDL's among them)
// for its devices. FluidSynth allows this only before its first object.
void RegisterNoAudioDrivers()
{
    const char* none[] = {nullptr};
    fluid_audio_driver_register(none);
}

Settings MakeSettings(bool quiet)
{
    Settings settings(new_fluid_settings());
    if (!settings)
        throw std::bad_alloc();
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings.get(), "synth.polyphony", kPolyphony);
    fluid_settings_setnum(settings.get(), "synth.gain", kGain);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    if (quiet) {
        // Only parses: no voices worth keeping, no effects.
        fluid_settings_setint(settings.get(), "synth.polyphony", 1);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    }
    return settings;
}

template <typename Owned = Synth>
Owned MakeSynth(fluid_settings_t* settings)
{
    Owned synth(new_fluid_synth(settings));
    if (!synth)
        throw std::bad_alloc();
    return synth;
}

// A player on `synth` holding a copy of `bytes`, stopped at tick 0. The tick
// callback is how a player reports that its file was read and how far it got.
Player MakePlayer(fluid_synth_t* synth, const unsigned char* bytes, std::size_t size, handle_midi_tick_func_t onTick,
                  void* data)
{
    Player player(new_fluid_player(synth));
    if (!player)
        return nullptr;
    // fluid_player_add_mem copies; it has nothing to copy from a null pointer.
    static const unsigned char none = 0;
    if (fluid_player_add_mem(player.get(), size ? bytes : &none, size) != FLUID_OK)
        return nullptr;
    fluid_player_set_tick_callback(player.get(), onTick, data);
    return player;
}

class FluidMidiSynth final : public audio::MidiSynth {
public:
    FluidMidiSynth()
        : settings_(MakeSettings(false)), checkSettings_(MakeSettings(true)), fontSynth_(MakeSynth(checkSettings_.get())),
          synth_(MakeSynth<PlayingSynth>(settings_.get())), checkSynth_(MakeSynth(checkSettings_.get()))
    {
    }

    ~FluidMidiSynth() override
    {
        // Players before the synthesisers they are registered with.
        player_.reset();
    }

    std::optional<GameError> LoadFont(const std::string& path) override
    {
        std::string error;
        audio::CollectErrors collect(error);
        if (!fluid_is_soundfont(path.c_str()))
            return GameError(ErrorId::SoundFontUnloadable, {path, ErrorId::NotASoundFont});
        // A font SoundFont's loader rejects goes on to libinstpatch's, which
        // complains through GLib's log instead of FluidSynth's.
        const guint quiet = g_log_set_handler(
            nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        const int id = fluid_synth_sfload(fontSynth_.get(), path.c_str(), 1);
        g_log_remove_handler(nullptr, quiet);
        font_ = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(fontSynth_.get(), id);
        if (font_ && fluid_synth_add_sfont(synth_.get(), font_) != FLUID_FAILED)
            return std::nullopt;
        return GameError(ErrorId::SoundFontUnloadable, {path, Words(error)});
    }

    std::optional<GameError> Check(const unsigned char* bytes, std::size_t size) override
    {
        std::string error;
        audio::CollectErrors collect(error);
        fluid_synth_system_reset(checkSynth_.get());
        struct Seen {
            bool read = false;
            bool stuck = false;
        } seen;
        const auto onRead = [](void* data, int) -> int {
            static_cast<Seen*>(data)->read = true;
            return FLUID_OK;
        };
        Player player = MakePlayer(checkSynth_.get(), bytes, size, onRead, &seen);
        if (!player)
            return Refused(error);
        // A tempo of 0 makes every tick infinitely long: the position never
        // moves again and the piece would play in silence for good.
        const auto onEvent = [](void* data, fluid_midi_event_t* event) -> int {
            if (fluid_midi_event_get_type(event) == kSetTempo && fluid_midi_event_get_key(event) <= 0)
                static_cast<Seen*>(data)->stuck = true;
            return FLUID_OK;
        };
        fluid_player_set_playback_callback(player.get(), onEvent, &seen);
        if (fluid_player_play(player.get()) != FLUID_OK)
            return Refused(error);
        // The file is read at the first rendered block; a seek to its end
        // then hands every event but the notes to onEvent.
        float block[2 * 64];
        fluid_synth_write_float(checkSynth_.get(), 64, block, 0, 2, block, 1, 2);
        if (seen.read && fluid_player_seek(player.get(), fluid_player_get_total_ticks(player.get())) == FLUID_OK)
            fluid_synth_write_float(checkSynth_.get(), 64, block, 0, 2, block, 1, 2);
        player.reset();
        fluid_synth_all_sounds_off(checkSynth_.get(), -1);
        if (!seen.read)
            return Refused(error);
        if (seen.stuck)
            return GameError(ErrorId::MidiZeroTempo);
        return std::nullopt;
    }

    // Every piece starts on a synthesiser made afresh (the font is shared):
    // nothing one piece set reaches the next, not even samples that went
    // infinite, which a reset leaves in the reverb and the voices.
    bool Load(const unsigned char* bytes, std::size_t size) override
    {
        Unload();
        PlayingSynth fresh(new_fluid_synth(settings_.get()));
        if (!fresh || (font_ && fluid_synth_add_sfont(fresh.get(), font_) == FLUID_FAILED))
            return false;
        synth_ = std::move(fresh);
        player_ = MakePlayer(synth_.get(), bytes, size, &FluidMidiSynth::OnTick, this);
        if (player_)
            fluid_player_set_playback_callback(player_.get(), &FluidMidiSynth::OnEvent, synth_.get());
        return player_ != nullptr;
    }

    void Unload() override
    {
        player_.reset();
        atEnd_ = false;
        ringFrames_ = 0;
        totalTicks_ = -1;
        fluid_synth_all_sounds_off(synth_.get(), -1);
    }

    bool Play() override { return player_ && fluid_player_play(player_.get()) == FLUID_OK; }

    bool Stop() override
    {
        if (!player_ || fluid_player_stop(player_.get()) != FLUID_OK)
            return false;
        fluid_synth_all_sounds_off(synth_.get(), -1);
        return true;
    }

    bool Seek(int tick) override
    {
        if (!player_ || fluid_player_seek(player_.get(), tick) != FLUID_OK)
            return false;
        // Back before the end, the end is to come again.
        if (tick < totalTicks_) {
            atEnd_ = false;
            ringFrames_ = 0;
        }
        return true;
    }

    int Tick() const override { return player_ ? fluid_player_get_current_tick(player_.get()) : 0; }

    bool AtEnd() const override { return atEnd_; }

    bool RingingOut() const override
    {
        // After its last event the player goes on until its voices have died
        // away, then reports itself done.
        return player_ && atEnd_ && ringFrames_ < kLongestRingOut && fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING;
    }

    void Render(float* out, int frames) override
    {
        fluid_synth_write_float(synth_.get(), frames, out, 0, 2, out, 1, 2);
        if (!atEnd_)
            return;
        ringFrames_ += frames;
        if (ringFrames_ >= kLongestRingOut)
            fluid_synth_all_sounds_off(synth_.get(), -1);
    }

private:
    // FluidSynth's own words, or the code it gave without any.
    static ErrorArgument Words(const std::string& error)
    {
        return error.empty() ? ErrorArgument(ErrorId::UnknownErrorCode) : ErrorArgument(error);
    }
    static GameError Refused(const std::string& error)
    {
        return error.empty() ? GameError(ErrorId::UnknownErrorCode) : GameError(ErrorId::MidiUnreadable, {error});
    }

    // Runs inside Render, after the events up to `tick` were sent.
    static int OnTick(void* data, int tick)
    {
        auto* self = static_cast<FluidMidiSynth*>(data);
        if (self->totalTicks_ < 0)
            self->totalTicks_ = fluid_player_get_total_ticks(self->player_.get());
        if (tick >= self->totalTicks_ && !self->atEnd_) {
            self->atEnd_ = true;
            self->LetGo();
        }
        return FLUID_OK;
    }

    // Passes each event of the piece on, then keeps the channel's pitch-bend
    // range and the generators that move its pitch within what a General MIDI
    // player accepts (kPitchLimits).
    static int OnEvent(void* data, fluid_midi_event_t* event)
    {
        auto* synth = static_cast<fluid_synth_t*>(data);
        const int result = fluid_synth_handle_midi_event(synth, event);
        const int controller = fluid_midi_event_get_control(event);
        if (fluid_midi_event_get_type(event) != kControlChange || (controller != kDataEntry && controller != kDataEntryFine))
            return result;
        const int channel = fluid_midi_event_get_channel(event);
        int bend = 0;
        if (fluid_synth_get_pitch_wheel_sens(synth, channel, &bend) == FLUID_OK && bend > kWidestBend)
            fluid_synth_pitch_wheel_sens(synth, channel, kWidestBend);
        for (const PitchLimit& limit : kPitchLimits) {
            const double value = fluid_synth_get_gen(synth, channel, limit.gen);
            if (value < limit.lowest || value > limit.highest)
                fluid_synth_set_gen(synth, channel, limit.gen, static_cast<float>(std::clamp(value, limit.lowest, limit.highest)));
        }
        return result;
    }

    // A note left on at the end (or held by a pedal) would keep the player
    // going, and the synthesiser rendering, for good.
    void LetGo()
    {
        for (int channel = 0; channel < fluid_synth_count_midi_channels(synth_.get()); ++channel) {
            fluid_synth_cc(synth_.get(), channel, kSustain, 0);
            fluid_synth_cc(synth_.get(), channel, kSostenuto, 0);
        }
        fluid_synth_all_notes_off(synth_.get(), -1);
    }

    Settings settings_;
    Settings checkSettings_;
    Synth fontSynth_;  // holds the font for the others; never renders
    fluid_sfont_t* font_ = nullptr;
    PlayingSynth synth_;
    Synth checkSynth_;
    Player player_;
    int totalTicks_ = -1;  // known once the player has read its file
    bool atEnd_ = false;
    int ringFrames_ = 0;  // rendered since the end
};

}  // namespace

namespace audio {

std::unique_ptr<MidiSynth> MakeFluidSynth()
{
    static const bool once = [] {
        TakeOverFluidLog();
        RegisterNoAudioDrivers();
        return true;
    }();
    (void)once;
    return std::make_unique<FluidMidiSynth>();
}

}  // namespace audio
