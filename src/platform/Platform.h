#pragma once

#include "platform/native/Native.h"

namespace pellimo {

class Audio;
class Clock;
class Display;
class Files;
class Http;
class Library;
class Random;
class Settings;
class System;
class Timers;

/// Everything a phone offers the game. A host owns the parts and outlives the game.
struct Platform {
    Display& display;
    Library& library;
    const Clock& clock;
    Timers& timers;
    Random& random;
    Audio& audio;
    Files& files;
    Http& http;
    System& system;
    const Settings& settings;
    /// None of them is supported until the host says otherwise.
    Native native = {};
};

}  // namespace pellimo
