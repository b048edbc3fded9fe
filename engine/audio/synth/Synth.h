#pragma once

/// The sound synthesiser: clips (AudioClipData, mono 16-bit PCM) generated from JSON
/// descriptions of voices with waveforms, pitch sweeps, envelopes and filters (SoundSynth).
/// Back ends turn the samples into playable chunks.
#include "engine/audio/synth/AudioClipData.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/audio/synth/SynthVoice.h"
